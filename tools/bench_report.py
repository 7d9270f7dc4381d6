#!/usr/bin/env python3
"""Prints the benchmark table: each figure, its target and the ratio (target / figure for times,
so above 1 is inside the target). Reads Google Benchmark JSON and measures whole-process runs.
Times are CPU-time medians; a benchmark that times itself (manual time) times CPU time too."""
import json
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


# Options a benchmark fixes in code show up in its name ("BM_Frame/100/min_time:1.000"); the
# table names benchmarks without them.
OPTION = re.compile(r"/(min_time|repeats|iterations|threads):[^/]*|/(real_time|process_time|manual_time)")


def medians(path):
    """Median time (ms) and counters of every benchmark, by its name without fixed options."""
    with open(path) as f:
        data = json.load(f)
    times, counters = {}, {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            continue
        run = b.get("run_name", b["name"])
        name = OPTION.sub("", run)
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        timed = "real_time" if "/manual_time" in run or "/real_time" in run else "cpu_time"
        times[name] = b[timed] * scale
        counters[name] = b
    return times, counters


def run_measured(args):
    """Runs a process to its end: its wall time (ms) and resource usage; fails on a bad exit."""
    t = time.perf_counter()
    child = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - t) * 1e3
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"{' '.join(args)}: exit code {child.returncode}")
    return wall, usage


def fresh_frame_run(bench, n):
    """BM_Frame/n's counters from a process that ran nothing before: no earlier run has grown
    the buffers (which would hide this run's allocations) or left freed pool slots behind (which
    this run's characters would take without the heap growing)."""
    out = subprocess.run([bench, f"--benchmark_filter=^BM_Frame/{n}/", "--benchmark_repetitions=1",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if "allocations" in b]
    return runs[0] if runs else {}


def startup_ms(game):
    """Median wall time of five runs from exec to exit, and their median CPU time."""
    walls, cpus = [], []
    with tempfile.TemporaryDirectory() as d:
        for _ in range(5):
            wall, usage = run_measured([game, "--headless", "--frames", "1", "--data-dir", d])
            walls.append(wall)
            cpus.append((usage.ru_utime + usage.ru_stime) * 1e3)
    return statistics.median(walls), statistics.median(cpus)


def bot_run_peak_mb(game, levels=12):
    """Peak resident memory of one bot run through the levels."""
    with tempfile.TemporaryDirectory() as d:
        _, usage = run_measured([game, "--headless", "--autoplay", "--levels", str(levels), "--seed", "1",
                                 "--data-dir", d])
    return usage.ru_maxrss / 1024.0


def main():
    results, game, bench = sys.argv[1], sys.argv[2], sys.argv[3]
    m, counters = medians(results)
    rows = []

    def time_row(label, name, target):
        v = m.get(name)
        rows.append((label, f"{v:.4f} ms" if v is not None else "missing", f"<= {target} ms",
                     f"{target / v:.2f}" if v else "-"))

    def counter_row(label, name, counter, target, unit=""):
        v = counters.get(name, {}).get(counter)
        if target is None:
            rows.append((label, f"{v:.3f}{unit}" if v is not None else "missing", "report", "-"))
        else:
            rows.append((label, f"{v:.0f}{unit}" if v is not None else "missing", f"<= {target}{unit}",
                         f"{target / v:.2f}" if v else "-"))

    for n, target in ((100, 0.1), (500, 0.4), (1000, 0.9), (2000, 2.0)):
        time_row(f"frame, {n} characters", f"BM_Frame/{n}", target)
        counter_row("  its physics (ms a frame)", f"BM_Frame/{n}", "physicsMsPerFrame", None)
        counter_row("  its animation (ms a frame)", f"BM_Frame/{n}", "animationMsPerFrame", None)
    if m.get("BM_Frame/500") and m.get("BM_Frame/2000"):
        k = math.log(m["BM_Frame/2000"] / m["BM_Frame/500"]) / math.log(4)
        rows.append(("frame growth exponent 500 -> 2000", f"{k:.2f}", "<= 1.1", f"{1.1 / k:.2f}" if k > 0 else "-"))
    fresh = {n: fresh_frame_run(bench, n) for n in (100, 500, 1000, 2000)}
    for label, counter, target, unit in (("bytes", "bytesPerCharacter", 8192, " B"),
                                         ("blocks", "blocksPerCharacter", 20, "")):
        v = fresh[2000].get(counter)
        rows.append((f"heap {label} per character, 2000, fresh process", f"{v:.0f}{unit}" if v is not None else "missing",
                     f"<= {target}{unit}", f"{target / v:.2f}" if v else "-"))
    for n in (100, 1000, 2000):
        v = m.get(f"BM_PhysicsStepCharacters/{n}")
        budget = 0.4 if n == 1000 else None
        rows.append((f"physics step, {n} shipped characters", f"{v:.4f} ms" if v else "missing",
                     f"<= {budget} ms" if budget else "report", f"{budget / v:.2f}" if budget and v else "-"))
    for suffix, ns in (("", (100, 1000, 5000)), ("Packed", (500, 2000))):
        for n in ns:
            ours = m.get(f"BM_PhysicsStep{suffix}/{n}")
            rows.append((f"physics step{' packed' if suffix else ''}, {n} boxes", f"{ours:.4f} ms" if ours else "missing",
                         "report", "-"))
            broad = m.get(f"BM_PhysicsBroadphase{suffix}/{n}")
            for ref, goal in (("Dbvt", 5), ("Sweep", 2)):
                other = m.get(f"BM_PhysicsBullet{ref}{suffix}/{n}")
                if broad and other:
                    rows.append((f"  broadphase vs Bullet {ref}{' packed' if suffix else ''}, {n}",
                                 f"{other / broad:.1f}x", f">= {goal}x", f"{other / broad / goal:.2f}"))
    for n in (100, 500, 1000, 2000):
        # Heap allocations over the timed frames, after two seconds of play.
        allocs, frames = fresh[n].get("allocations"), fresh[n].get("iterations")
        if allocs is None:
            value = "missing"
        elif allocs == 0:
            value = "0"
        else:
            value = f"{allocs / frames:.4f} ({allocs:.0f} in {frames} frames)"
        rows.append((f"heap allocations per steady frame, {n}, fresh process", value, "0",
                     "met" if allocs == 0 else "-"))
    time_row("animation, 500 characters of 12 bones, contiguous", "BM_Animation500x12Blending", 0.5)
    time_row("animation, 2000 characters of 12 bones, contiguous", "BM_Animation2000x12Blending", 1.0)
    time_row("tweens, 2000 running", "BM_TweenAdvance2000", 0.05)
    for label, name in (("scene update dispatch, 10000 components", "BM_SceneUpdate10000"),
                        ("instantiating a 40-object template", "BM_SceneInstantiate40")):
        v = m.get(name)
        rows.append((label, f"{v:.4f} ms" if v is not None else "missing", "report", "-"))
    time_row("save of the record", "BM_SaveUserData", 1.0)
    time_row("building the largest level", "BM_LevelBuildLargest", 20.0)
    time_row("render prepare, largest level, 300 characters", "BM_RenderPrepareLargestLevel300", 1.0)
    wall, cpu = startup_ms(game)
    rows.append(("start-up, --headless --frames 1", f"{wall:.0f} ms", "<= 150 ms", f"{150 / wall:.2f}"))
    rows.append(("  its CPU time (user + system)", f"{cpu:.0f} ms", "report", "-"))
    peak = bot_run_peak_mb(game)
    rows.append(("peak memory, 12-level bot run", f"{peak:.0f} MB", "<= 150 MB", f"{150 / peak:.2f}"))
    fps = counters.get("BM_RenderFrameLargestLevel300", {}).get("medianFps")
    rows.append(("window frame, largest level, 300 characters, 540x960 Xvfb",
                 f"{fps:.0f} fps" if fps else "missing", "report", "-"))

    widths = [max(len(r[i]) for r in rows + [("figure", "value", "target", "ratio")]) for i in range(4)]
    fmt = "  ".join(f"{{:<{w}}}" for w in widths)
    print(fmt.format("figure", "value", "target", "ratio"))
    for r in rows:
        print(fmt.format(*r))


if __name__ == "__main__":
    main()

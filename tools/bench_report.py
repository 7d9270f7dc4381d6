#!/usr/bin/env python3
"""Prints the benchmark table: each figure, its target and the ratio (target / figure for times,
so above 1 is inside the target). Reads Google Benchmark JSON and measures whole-process runs."""
import json
import math
import resource
import subprocess
import sys
import tempfile
import time


def medians(path):
    with open(path) as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        name = b.get("run_name", b["name"])
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        out[name] = b["real_time"] * scale  # milliseconds
    return out


def startup_ms(game):
    best = math.inf
    with tempfile.TemporaryDirectory() as d:
        for _ in range(5):
            t = time.perf_counter()
            subprocess.run([game, "--headless", "--frames", "1", "--data-dir", d], capture_output=True)
            best = min(best, (time.perf_counter() - t) * 1e3)
    return best


def bot_run_peak_mb(game, levels=12):
    with tempfile.TemporaryDirectory() as d:
        subprocess.run([game, "--headless", "--autoplay", "--levels", str(levels), "--seed", "1", "--data-dir", d],
                       capture_output=True)
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0


def main():
    results, game = sys.argv[1], sys.argv[2]
    m = medians(results)
    rows = []

    def time_row(label, name, target):
        v = m.get(name)
        rows.append((label, f"{v:.4f} ms" if v is not None else "missing", f"<= {target} ms",
                     f"{target / v:.2f}" if v else "-"))

    for n, target in ((100, 0.2), (500, 0.8), (2000, 2.0)):
        time_row(f"frame, {n} characters", f"BM_Frame/{n}", target)
    if m.get("BM_Frame/500") and m.get("BM_Frame/2000"):
        k = math.log(m["BM_Frame/2000"] / m["BM_Frame/500"]) / math.log(4)
        rows.append(("frame growth exponent 500 -> 2000", f"{k:.2f}", "<= 1.1", f"{1.1 / k:.2f}" if k > 0 else "-"))
    for suffix, ns in (("", (100, 1000, 5000)), ("Packed", (500, 2000))):
        for n in ns:
            ours = m.get(f"BM_PhysicsStep{suffix}/{n}")
            rows.append((f"physics step{' packed' if suffix else ''}, {n}", f"{ours:.4f} ms" if ours else "missing",
                         "<= 0.25 ms at 1000" if n == 1000 and not suffix else "report", "-"))
            broad = m.get(f"BM_PhysicsBroadphase{suffix}/{n}")
            for ref, goal in (("Dbvt", 5), ("Sweep", 2)):
                other = m.get(f"BM_PhysicsBullet{ref}{suffix}/{n}")
                if broad and other:
                    rows.append((f"  broadphase vs Bullet {ref}{' packed' if suffix else ''}, {n}",
                                 f"{other / broad:.1f}x", f">= {goal}x", f"{other / broad / goal:.2f}"))
    time_row("animation, 500 characters", "BM_Animation500x12Blending", 0.5)
    time_row("animation, 2000 characters", "BM_Animation2000x12Blending", 1.0)
    time_row("tweens, 2000 running", "BM_TweenAdvance2000", 0.05)
    time_row("save of the record", "BM_SaveUserData", 1.0)
    time_row("building the largest level", "BM_LevelBuildLargest", 20.0)
    time_row("render prepare, 300 characters", "BM_RenderPrepare300Characters", 1.0)
    s = startup_ms(game)
    rows.append(("start-up, --headless --frames 1", f"{s:.0f} ms", "<= 150 ms", f"{150 / s:.2f}"))
    peak = bot_run_peak_mb(game)
    rows.append(("peak memory, 12-level bot run", f"{peak:.0f} MB", "<= 150 MB", f"{150 / peak:.2f}"))
    if m.get("BM_RenderFrame300Characters"):
        rows.append(("window frame, 300 characters (Xvfb)", f"{1000 / m['BM_RenderFrame300Characters']:.0f} fps",
                     "report", "-"))

    widths = [max(len(r[i]) for r in rows + [("figure", "value", "target", "ratio")]) for i in range(4)]
    fmt = "  ".join(f"{{:<{w}}}" for w in widths)
    print(fmt.format("figure", "value", "target", "ratio"))
    for r in rows:
        print(fmt.format(*r))


if __name__ == "__main__":
    main()

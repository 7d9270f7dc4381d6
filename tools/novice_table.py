#!/usr/bin/env python3
"""Plays every level alone from a fresh record with the novice bot over seeds 1-10 and prints a
table per level: win rate, mean game seconds, mean health left.

    python3 tools/novice_table.py [--game build/horde-rise] [--levels 1-24] [--seeds 10] [--bot autoplay-novice]

Runs the levels in parallel, one process each."""
import argparse, json, os, re, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

RESULT = re.compile(r"^level (\d+): (won|lost) in (\d+) s, horde (\d+)/(\d+), money (-?\d+), health (\d+)%$")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def play(game, bot, level, seed):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([game, "--headless", f"--{bot}", "--level", str(level), "--levels", "1",
                              "--frames", "36000", "--seed", str(seed), "--data-dir", data],
                             capture_output=True, text=True).stdout
    for line in out.splitlines():
        if m := RESULT.match(line):
            return m.group(2) == "won", int(m.group(3)), int(m.group(7))
    return False, 600, 0  # no result within ten minutes of game time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "horde-rise"))
    parser.add_argument("--levels", default=None, help="first-last, default every listed level")
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--bot", default="autoplay-novice")
    args = parser.parse_args()
    if args.levels:
        first, last = map(int, args.levels.split("-"))
    else:
        first, last = 1, len(json.load(open(os.path.join(ROOT, "assets", "config", "levels.json")))["Levels"])
    runs = [(level, seed) for level in range(first, last + 1) for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = list(pool.map(lambda r: play(args.game, args.bot, *r), runs))
    by_level = {}
    for (level, _), result in zip(runs, results):
        by_level.setdefault(level, []).append(result)
    print(f"{args.bot}, seeds 1-{args.seeds}, each level alone from a fresh record")
    print("| Level | Wins | Mean seconds | Mean health left |")
    print("|---|---|---|---|")
    for level, rows in by_level.items():
        wins = sum(w for w, _, _ in rows)
        print(f"| {level} | {100 * wins // len(rows)} % | {sum(s for _, s, _ in rows) / len(rows):.0f} | "
              f"{sum(h for _, _, h in rows) / len(rows):.0f} % |")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# The bot plays many levels in one process (the level cycle wraps) and exits cleanly; the resident
# memory after the last level stays within 10 % of that after the first pass through the level list
# (every level built once, so the allocator has seen the biggest), so nothing leaks across level
# rebuilds. HORDE_SOAK_LEVELS sets the number of levels (default 40; the full soak is 300; the
# sanitizer build plays 20, where only the clean run is checked: the sanitizers report any leak or
# fault, and their own bookkeeping makes the resident memory meaningless).
set -euo pipefail
game="$1" src="$2"
levels="${HORDE_SOAK_LEVELS:-40}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$game" "$levels" "$work" "$src/assets/config/levels.json" <<'PY'
import json, subprocess, sys
game, levels, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
pass_end = len(json.load(open(sys.argv[4]))["Levels"])
log = f"{work}/stderr.txt"
p = subprocess.Popen([game, "--headless", "--autoplay", "--levels", str(levels), "--seed", "5", "--data-dir", work],
                     stdout=subprocess.PIPE, stderr=open(log, "w"), text=True)
def rss_kb():
    for line in open(f"/proc/{p.pid}/status"):
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
results, at_pass, last = 0, None, None
for line in p.stdout:
    if not line.startswith("level "):
        continue
    results += 1
    if results == pass_end:
        at_pass = rss_kb()
    if results == levels - 1:  # read before the process starts tearing down
        last = rss_kb()
status = p.wait()
if status != 0:
    sys.exit(f"the game exited with {status}:\n" + "".join(open(log).readlines()[-30:]))
assert results == levels, f"{results} level results of {levels}"
if levels <= pass_end + 1:
    print(f"levels {levels}: played and exited cleanly")
    sys.exit(0)
growth = (last / at_pass - 1) * 100
print(f"levels {levels}: resident {at_pass / 1024:.1f} MB after level {pass_end}, {last / 1024:.1f} MB after level {levels - 1} "
      f"({growth:+.1f} %)")
assert last <= at_pass * 1.10, "resident memory grew by more than 10 %"
PY

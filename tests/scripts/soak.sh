#!/usr/bin/env bash
# The bot plays many levels in one process (the level cycle wraps) and exits cleanly; the resident
# memory after the last level stays within 10 % of that after level 20, so nothing leaks across
# level rebuilds. HORDE_SOAK_LEVELS sets the number of levels (default 40; the full soak is 300;
# the sanitizer build plays 20, where only the clean run is checked: the sanitizers report any
# leak or fault, and their own bookkeeping makes the resident memory meaningless).
set -euo pipefail
game="$1"
levels="${HORDE_SOAK_LEVELS:-40}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$game" "$levels" "$work" <<'PY'
import subprocess, sys
game, levels, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
log = f"{work}/stderr.txt"
p = subprocess.Popen([game, "--headless", "--autoplay", "--levels", str(levels), "--seed", "5", "--data-dir", work],
                     stdout=subprocess.PIPE, stderr=open(log, "w"), text=True)
def rss_kb():
    for line in open(f"/proc/{p.pid}/status"):
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
results, at20, last = 0, None, None
for line in p.stdout:
    if not line.startswith("level "):
        continue
    results += 1
    if results == 20:
        at20 = rss_kb()
    if results == levels - 1:  # read before the process starts tearing down
        last = rss_kb()
status = p.wait()
if status != 0:
    sys.exit(f"the game exited with {status}:\n" + "".join(open(log).readlines()[-30:]))
assert results == levels, f"{results} level results of {levels}"
if levels <= 20:
    print(f"levels {levels}: played and exited cleanly")
    sys.exit(0)
growth = (last / at20 - 1) * 100
print(f"levels {levels}: resident {at20 / 1024:.1f} MB after level 20, {last / 1024:.1f} MB after level {levels - 1} "
      f"({growth:+.1f} %)")
assert last <= at20 * 1.10, "resident memory grew by more than 10 %"
PY

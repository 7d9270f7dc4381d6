#!/usr/bin/env bash
# A new player who never falls back loses level 24 (the last horde level's squads outgun a fresh record
# that keeps walking in on this seed; no guard sees the start, so standing still loses nothing), and the retry
# rebuilds it with the attempt count one higher.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$("$game" --headless --autoplay-novice --level 24 --levels 2 --frames 72000 --seed 2 --data-dir "$work/d" --events "$work/e.jsonl" 2>/dev/null)"
echo "$out"
[ "$(grep -c '^level 24: lost' <<<"$out")" -eq 2 ] || { echo "expected two losses of level 24"; exit 1; }
python3 - "$work/e.jsonl" <<'PY'
import json, sys
names = [e["name"] for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "analytics"]
starts = [n for n in names if n.startswith("level_started_")]
assert starts[:2] == ["level_started_1_attempt_0", "level_started_1_attempt_1"], starts
assert "level_failed" in names
PY

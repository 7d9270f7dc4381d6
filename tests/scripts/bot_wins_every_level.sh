#!/usr/bin/env bash
# The bot wins every shipped level from a fresh record within ten minutes of game time, and a
# run of all of them in a row advances the stored level and sends the analytics in order.
set -euo pipefail
game="$1" src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=lib/levels.sh
. "$(dirname "$0")/lib/levels.sh"
count="$(level_count "$src")"
# The levels alone run side by side, a few at a time.
for ((n = 1; n <= count; n++)); do
  wait_for_slot
  { "$game" --headless --autoplay --level "$n" --levels 1 --frames 36000 --seed 1 --data-dir "$work/l$n" 2>/dev/null |
      grep "^level " >"$work/l$n.txt" || true; } &
done
wait
failed=0
for ((n = 1; n <= count; n++)); do
  line="$(cat "$work/l$n.txt")"
  echo "${line:-level $n: no result in 10 minutes}"
  [[ "$line" == "level $n: won"* ]] || failed=1
done
[ "$failed" -eq 0 ] || { echo "the bot did not win every level"; exit 1; }

# Every level in a row from a fresh record: the stored level advances past the last one and the
# analytics arrive in order.
"$game" --headless --autoplay --levels "$count" --frames $((count * 36000)) --seed 1 --data-dir "$work/run" --events "$work/run.jsonl" >"$work/run.txt" 2>/dev/null
cat "$work/run.txt"
[ "$(grep -c ': won' "$work/run.txt")" -eq "$count" ] || { echo "the levels in a row were not all won"; exit 1; }
python3 - "$work/run/data/USER_DATA.json" "$work/run.jsonl" "$count" <<'PY'
import json, sys
count = int(sys.argv[3])
record = json.load(open(sys.argv[1]))
assert record["level"] == count + 1, f"stored level {record['level']}, expected {count + 1}"
events = [json.loads(l) for l in open(sys.argv[2])]
names = [e["name"] for e in events if e["kind"] == "analytics"]
expected = []
for level in range(1, count + 1):
    expected += [f"level_started_{level}_attempt_{level - 1}", "level_completed"]
assert names[:len(expected)] == expected, f"analytics {names}"
PY

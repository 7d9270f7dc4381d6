#!/usr/bin/env bash
# A recorded session replays to the same event log: the recording keeps the seed, the screen and
# every frame's time and input (here the taps of a bot that only presses the screens' buttons).
set -euo pipefail
game="$1" src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# No shipped level's guard sees the start; in a copy of the assets one of level 3 stands beside
# it, so that the player who never moves loses and the session ends on a result screen.
cp -r "$src/assets" "$work/assets"
python3 - "$work/assets/levels/level03.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
objects = {o["name"]: o for o in level["root"]["children"]}
objects["Enemy1"]["position"][0] = objects["Player"]["position"][0] + 6
json.dump(level, open(sys.argv[1], "w"))
PY
"$game" --headless --autoplay-still --level 3 --frames 6000 --seed 11 --data-dir "$work/a" --assets "$work/assets" \
  --events "$work/played.jsonl" --record "$work/session.rec" >/dev/null 2>&1
"$game" --replay "$work/session.rec" --level 3 --data-dir "$work/b" --assets "$work/assets" \
  --events "$work/replayed.jsonl" >/dev/null 2>&1
cmp "$work/played.jsonl" "$work/replayed.jsonl"
grep -q '"level_failed"' "$work/played.jsonl" || { echo "the session never reached a result screen"; exit 1; }
set +e
out="$("$game" --replay "$work/played.jsonl" --data-dir "$work/c" 2>&1)"
status=$?
set -e
[ "$status" -ne 0 ] && grep -q "expected a recording header" <<<"$out" || { echo "a non-recording was not refused: $out"; exit 1; }

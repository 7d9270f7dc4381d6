#!/usr/bin/env bash
# A recorded session replays to the same event log: the recording keeps the seed, the screen and
# every frame's time and input (here the taps of a bot that only presses the screens' buttons).
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --autoplay-still --level 3 --frames 6000 --seed 11 --data-dir "$work/a" \
  --events "$work/played.jsonl" --record "$work/session.rec" >/dev/null 2>&1
"$game" --replay "$work/session.rec" --level 3 --data-dir "$work/b" --events "$work/replayed.jsonl" >/dev/null 2>&1
cmp "$work/played.jsonl" "$work/replayed.jsonl"
grep -q '"level_failed"' "$work/played.jsonl" || { echo "the session never reached a result screen"; exit 1; }
set +e
out="$("$game" --replay "$work/played.jsonl" --data-dir "$work/c" 2>&1)"
status=$?
set -e
[ "$status" -ne 0 ] && grep -q "expected a recording header" <<<"$out" || { echo "a non-recording was not refused: $out"; exit 1; }

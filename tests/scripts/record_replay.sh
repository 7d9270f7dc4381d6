#!/usr/bin/env bash
# A recorded session replays to the same event log, byte for byte: the recording keeps the seed,
# the screen and every frame's time and input as all sources left it (here the bot's taps and
# its stick, twelve levels of it). Recordings that are not whole or not ours are refused with
# status 2, naming the line.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --autoplay --levels 12 --seed 1 --data-dir "$work/a" \
  --events "$work/played.jsonl" --record "$work/session.rec" >/dev/null 2>&1
"$game" --replay "$work/session.rec" --data-dir "$work/b" --events "$work/replayed.jsonl" >/dev/null 2>&1
cmp "$work/played.jsonl" "$work/replayed.jsonl"
[ "$(grep -c '"level_completed"' "$work/played.jsonl")" -eq 12 ] || { echo "the bot did not win twelve levels"; exit 1; }

refused() {  # name, pattern, file
  set +e
  local out status
  out="$("$game" --replay "$3" --data-dir "$work/c" 2>&1)"
  status=$?
  set -e
  [ "$status" -eq 2 ] && grep -Eq -- "$2" <<<"$out" || { echo "$1 was not refused (status $status): $out"; exit 1; }
}
refused "an event log" "played.jsonl: line 1: expected a recording header" "$work/played.jsonl"
sed '1s/"recording":2/"recording":1/' "$work/session.rec" >"$work/old.rec"
refused "another version" "old.rec: line 1: expected a recording of version 2 \(this one is 1\)" "$work/old.rec"
sed '500s/.*/garbage/' "$work/session.rec" >"$work/garbage.rec"
refused "a garbage line" "garbage.rec: line 500: expected a frame" "$work/garbage.rec"
head -c "$(($(stat -c %s "$work/session.rec") / 2))" "$work/session.rec" >"$work/half.rec"
refused "half a recording" "half.rec: line [0-9]+: expected .*\(the recording was cut short\)" "$work/half.rec"

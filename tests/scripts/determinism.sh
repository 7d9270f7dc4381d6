#!/usr/bin/env bash
# The same seed and the same input give the same event log, byte for byte.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in a b; do
  "$game" --headless --autoplay --frames 3600 --seed 7 --data-dir "$work/$run" --events "$work/$run.jsonl" >/dev/null 2>&1
done
cmp "$work/a.jsonl" "$work/b.jsonl"
[ "$(wc -l <"$work/a.jsonl")" -gt 3 ] || { echo "the event log is nearly empty"; exit 1; }

#!/usr/bin/env bash
# Every fight is seen before it hurts: the bot plays every shipped level, each from a fresh
# record, at the narrowest and the widest portrait screens, and no guard fires from outside the
# camera's view.
set -euo pipefail
game="$1" src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=lib/levels.sh
. "$(dirname "$0")/lib/levels.sh"
count="$(level_count "$src")"
# The runs go side by side, a few at a time.
for size in 390x844 540x960; do
  for ((n = 1; n <= count; n++)); do
    wait_for_slot
    "$game" --headless --autoplay --level "$n" --levels 1 --frames 36000 --seed 1 --size "$size" \
      --data-dir "$work/$size-$n" --events "$work/$size-$n.jsonl" >/dev/null 2>&1 &
  done
done
wait
python3 - "$work" "$count" <<'PY'
import json, sys
work, count = sys.argv[1], int(sys.argv[2])
for size in ("390x844", "540x960"):
    shots = []
    for n in range(1, count + 1):
        shots += [e for e in map(json.loads, open(f"{work}/{size}-{n}.jsonl")) if e["kind"] == "shot"]
    unseen = [e for e in shots if e["in_view"] is not True]
    print(f"{size}: {len(shots)} shots over {count} levels, {len(unseen)} from out of view")
    assert shots, "no shot was fired at all: the check saw nothing"
    assert not unseen, f"shots from out of view: {unseen[:5]}"
PY

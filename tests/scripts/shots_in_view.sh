#!/usr/bin/env bash
# Every fight is seen before it hurts: the bot plays every shipped level, at the narrowest and
# the widest portrait screens, and no guard fires from outside the camera's view.
set -euo pipefail
game="$1" src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
count="$(python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))['Levels']))" "$src/assets/config/levels.json")"
for size in 390x844 540x960; do
  "$game" --headless --autoplay --levels "$count" --frames $((count * 36000)) --seed 1 --size "$size" \
    --data-dir "$work/$size" --events "$work/$size.jsonl" 2>/dev/null | grep "^level " || true
  python3 - "$work/$size.jsonl" "$size" <<'PY'
import json, sys
events = [json.loads(l) for l in open(sys.argv[1])]
shots = [e for e in events if e["kind"] == "shot"]
unseen = [e for e in shots if e["in_view"] is not True]
print(f"{sys.argv[2]}: {len(shots)} shots, {len(unseen)} from out of view")
assert shots, "no shot was fired at all: the check saw nothing"
assert not unseen, f"shots from out of view: {unseen[:5]}"
PY
done

#!/usr/bin/env bash
# The shipped assets validate; a broken copy is refused with the file, the pointer and what was
# expected, and exit status 2; what a level survives is a warning line.
set -euo pipefail
game="$1" src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$game" --validate >/dev/null

cp -r "$src/assets" "$work/assets"
# A level whose floor count is a string, and a sound catalogue that is not JSON; a ladder moved
# out of its floor.
python3 - "$work/assets" <<'PY'
import json, sys, pathlib
root = pathlib.Path(sys.argv[1])
(root / "audio" / "sfx_data.json").write_text('{"type": "SFXData", "Entries": [')
p = root / "config" / "gameplay.json"
d = json.loads(p.read_text())
d["unexpectedField"] = 1
p.write_text(json.dumps(d))
p = root / "levels" / "level02.json"
d = json.loads(p.read_text())
children = d["root"]["children"]
floor = next(c for c in children if c.get("name") == "Floor1")
children.append(floor.pop("children")[0])
p.write_text(json.dumps(d))
PY
set +e
out="$("$game" --validate --assets "$work/assets" 2>&1)"
status=$?
set -e
echo "$out"
[ "$status" -eq 2 ] || { echo "expected exit status 2, got $status"; exit 1; }
grep -q '^audio/sfx_data.json: .*expected valid JSON' <<<"$out" || { echo "missing the JSON error"; exit 1; }
grep -q '^config/gameplay.json: /unexpectedField: expected' <<<"$out" || { echo "missing the field error"; exit 1; }
grep -q '^warning: levels/level02.json: .*/Ladder1": a Ladder outside every Floor' <<<"$out" || { echo "missing the ladder warning"; exit 1; }

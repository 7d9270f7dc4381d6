#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, many of them inside the saves of the start-up
# load, and checks after every kill that the record reads whole and never goes back: the level
# and the attempt count only grow. HORDE_KILLS sets the number of kills (default 300).
set -euo pipefail
game="$1"
kills="${HORDE_KILLS:-300}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data-dir"
save="$data/data/USER_DATA.json"
inside=0
prev_level=1 prev_attempt=0
RANDOM=42
for ((i = 1; i <= kills; i++)); do
  "$game" --headless --autoplay --seed "$i" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  # Most kills land in the first milliseconds (the load rewrites the record eleven times); some later.
  if ((i % 4)); then delay="0.00$((RANDOM % 10))"; else delay="0.$((RANDOM % 40 + 10))"; fi
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  ls "$data/data"/*.tmp >/dev/null 2>&1 && inside=$((inside + 1))
  [ -f "$save" ] || continue  # killed before the first save
  read -r level attempt < <(python3 - "$save" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
keys = ["dataVersion", "level", "questionIndex", "questionIndexObstacle", "zone", "bestScore",
        "attempt", "money", "sound", "music", "soundVolume", "musicVolume", "vibration", "gradesLevel"]
assert list(d.keys()) == keys, f"keys {list(d.keys())}"
assert len(d["gradesLevel"]) == 3
print(d["level"], d["attempt"])
PY
  ) || { echo "kill $i: the record does not read whole:"; cat "$save"; exit 1; }
  if ((level < prev_level || attempt < prev_attempt)); then
    echo "kill $i: the record went back (level $prev_level -> $level, attempt $prev_attempt -> $attempt)"
    exit 1
  fi
  prev_level=$level prev_attempt=$attempt
  [ -z "$(ls "$data"/data/USER_DATA.json.corrupt-* 2>/dev/null)" ] || { echo "kill $i: a record was set aside as corrupt"; exit 1; }
done
echo "kills: $kills, inside a write: $inside, final level $prev_level, attempts $prev_attempt"

#!/usr/bin/env bash
# A played level sounds alive: the bot's first five levels play hits, shots, deaths, coins, rises,
# growls, a win stinger, card panels opening and picks, climbs, a pipe, purchases and button
# clicks through the sound pool.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --autoplay --levels 5 --seed 1 --data-dir "$work/d" --events "$work/e.jsonl" >/dev/null 2>&1
python3 - "$work/e.jsonl" <<'PY'
import json, sys
played = {e["name"] for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "sound"}
wanted = {"Hit", "Shot", "Death", "Coin", "Rise", "Win", "CardsOpen", "CardPick", "Climb", "PipeEnter",
          "Purchase", "Upgrade", "Click"}
assert wanted <= played, f"never played: {sorted(wanted - played)}"
assert played & {"Spawn_1", "Spawn_2", "Spawn_3"}, "no growl as zombies joined"
PY

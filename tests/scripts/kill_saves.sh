#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, most of them the instant a save is seen in
# progress (the start-up load alone rewrites the record eleven times), and checks after every kill
# that the record reads whole and is the one before or after the interrupted save: level, attempts
# and upgrades never go back, money only drops when an upgrade was bought in the same save, and the
# settings (which the bot never touches) never change. HORDE_KILLS sets the number of kills
# (default 300).
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$game" "${HORDE_KILLS:-300}" "$work" <<'PY'
import json, os, random, subprocess, sys, time

game, kills, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
folder = os.path.join(work, "data")
save = os.path.join(folder, "USER_DATA.json")
KEYS = ["dataVersion", "level", "questionIndex", "questionIndexObstacle", "zone", "bestScore",
        "attempt", "money", "sound", "music", "soundVolume", "musicVolume", "vibration", "gradesLevel"]
UNTOUCHED = ["sound", "music", "soundVolume", "musicVolume", "vibration", "zone", "bestScore"]  # by the bot

# Progress and settings away from the defaults, so that a record mixed with defaults shows.
os.makedirs(folder)
record = {"dataVersion": 0, "level": 5, "questionIndex": 0, "questionIndexObstacle": 0, "zone": 1,
          "bestScore": 0, "attempt": 10, "money": 500, "sound": False, "music": True,
          "soundVolume": 0.25, "musicVolume": 0.5, "vibration": False, "gradesLevel": [3, 2, 2]}
with open(save, "w") as f:
    json.dump(record, f)

def read_record(kill):
    text = open(save, "rb").read()
    try:
        d = json.loads(text)
    except ValueError:
        sys.exit(f"kill {kill}: the record does not read whole: {text[:200]!r}")
    if list(d) != KEYS or len(d["gradesLevel"]) != 3:
        sys.exit(f"kill {kill}: the record has the wrong shape: {text[:200]!r}")
    return d

def check(kill, before, after):
    problems = []
    for key in ("level", "attempt"):
        if after[key] < before[key]:
            problems.append(f"{key} went back {before[key]} -> {after[key]}")
    if any(a < b for a, b in zip(after["gradesLevel"], before["gradesLevel"])):
        problems.append(f"upgrades went back {before['gradesLevel']} -> {after['gradesLevel']}")
    if after["money"] < before["money"] and sum(after["gradesLevel"]) <= sum(before["gradesLevel"]):
        problems.append(f"money lost without an upgrade {before['money']} -> {after['money']}")
    for key in UNTOUCHED:
        if after[key] != before[key]:
            problems.append(f"{key} changed {before[key]} -> {after[key]}")
    if any(name.startswith("USER_DATA.json.corrupt") for name in os.listdir(folder)):
        problems.append("a record was set aside as corrupt")
    if problems:
        sys.exit(f"kill {kill}: " + "; ".join(problems))

def writing(pid):
    """Whether the process's temporary file (USER_DATA.json.tmp-PID-N) is there: a save in progress."""
    prefix = f"USER_DATA.json.tmp-{pid}-"
    return any(name.startswith(prefix) for name in os.listdir(folder))

def wait_for_saves(p, count, limit):
    """Returns once a save has been seen in progress count times (or the time is up)."""
    seen, inside, end = 0, False, time.monotonic() + limit
    while time.monotonic() < end and p.poll() is None:
        now = writing(p.pid)
        if now and not inside:
            seen += 1
            if seen >= count:
                return
        inside = now
        time.sleep(0.0002)

rng = random.Random(42)
inside_write = 0
for kill in range(1, kills + 1):
    p = subprocess.Popen([game, "--headless", "--autoplay", "--seed", str(kill), "--data-dir", work],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if kill % 4:
        wait_for_saves(p, rng.randint(1, 16), 3.0)  # in or just after the k-th save
    else:
        time.sleep(rng.uniform(0.0, 0.8))           # anywhere: asset loading, play, a save
    p.kill()
    p.wait()
    if writing(p.pid):
        inside_write += 1
    for name in os.listdir(folder):  # a killed write leaves its temporary file; it blocks nothing
        if name.startswith("USER_DATA.json.tmp-"):
            os.remove(os.path.join(folder, name))
    after = read_record(kill)
    check(kill, record, after)
    record = after
print(f"kills: {kills}, inside a write: {inside_write}, "
      f"final level {record['level']}, attempts {record['attempt']}, money {record['money']}, "
      f"upgrades {record['gradesLevel']}")
PY

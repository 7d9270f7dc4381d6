#!/usr/bin/env bash
# Bad input wherever a file or a device enters: broken asset files, broken or hand-edited saves,
# a data folder that cannot be written, no display and no sound device. Each case must end in a
# clear message (or a silent fallback), never a crash, and must never lose a saved record.
set -euo pipefail
game="$1" src="$2"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"  # the read-only case runs the game as another user when we are root
failures=0
BIG=$((100 * 1024 * 1024))

fail() { echo "FAIL $1: $2"; failures=$((failures + 1)); }
pass() { echo "ok   $1"; }

# expect NAME STATUS PATTERN OUTPUT STATUS_GOT: the exit status and one line of the output.
expect() {
  local name="$1" want="$2" pattern="$3" out="$4" got="$5"
  if [ "$got" -ge 128 ]; then fail "$name" "killed by signal $((got - 128))"; return 1; fi
  if [ "$got" -ne "$want" ]; then fail "$name" "exit status $got, expected $want: $(tail -3 <<<"$out")"; return 1; fi
  if ! grep -Eq -- "$pattern" <<<"$out"; then fail "$name" "no line matching '$pattern': $(tail -3 <<<"$out")"; return 1; fi
  return 0
}

# --- asset files: the validator and the game both refuse them with the file and the reason ----
# Each writer gets the asset folder's copy and breaks one file in it.
broken_empty()     { : >"$1/config/gameplay.json"; }
broken_truncated() { head -c 700 "$src/assets/levels/level03.json" >"$1/levels/level03.json"; }
broken_huge()      { python3 - "$1/config/upgrades.json" "$BIG" <<'PY'
import json, sys
path, size = sys.argv[1], int(sys.argv[2])
d = json.load(open(path))
d["padding"] = "x" * size
open(path, "w").write(json.dumps(d))
PY
}
broken_utf8()      { sed -i 's/"name": "HpBar"/"name": "Hp\xff\xfeBar"/' "$1/ui/hp_bar.json"; }
broken_horde()     { python3 - "$1/levels/level02.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["root"]["children"] += [{"template": "templates/characters/zombie.json", "position": [i % 40, 0, 0]}
                          for i in range(20000)]
json.dump(d, open(sys.argv[1], "w"))
PY
}
broken_float()     { python3 - "$1/templates/world/ladder.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["root"]["position"] = [1e39, 0, 0]  # no 32-bit float: the body would turn NaN
json.dump(d, open(sys.argv[1], "w"))
PY
}
broken_nested()    { python3 -c '
import sys
n = 100000
sys.stdout.write("{\"type\":\"Template\",\"root\":" + "{\"name\":\"a\",\"children\":[" * n + "{}" + "]}" * n + "}")' \
                     >"$1/ui/hp_bar.json"; }

asset_cases=(
  "empty|broken_empty|^config/gameplay.json: /: expected valid JSON"
  "truncated|broken_truncated|^levels/level03.json: /: expected valid JSON"
  "huge|broken_huge|^config/upgrades.json: /: expected a file of at most 16 MB"
  "non-UTF-8|broken_utf8|^ui/hp_bar.json: /: expected valid JSON"
  "deeply nested|broken_nested|^ui/hp_bar.json: /: expected JSON nested at most 128 levels deep"
  "20,000 zombies|broken_horde|^levels/level02.json: /root: expected at most 200000 scene objects in one template \(it makes [0-9]{6,7}\)"
  "a float of 1e39|broken_float|^templates/world/ladder.json: /root/position/0: expected a number in the range of a 32-bit float"
)
record='{"dataVersion":0,"level":4,"questionIndex":0,"questionIndexObstacle":0,"zone":1,"bestScore":0,"attempt":3,"money":300,"sound":true,"music":true,"soundVolume":1.0,"musicVolume":1.0,"vibration":true,"gradesLevel":[2,2,2]}'
for entry in "${asset_cases[@]}"; do
  IFS='|' read -r name writer pattern <<<"$entry"
  assets="$work/assets-$writer"
  cp -r "$src/assets" "$assets"
  "$writer" "$assets"
  set +e
  out="$("$game" --validate --assets "$assets" 2>&1)"; status=$?
  set -e
  expect "asset $name (validate)" 2 "$pattern" "$out" "$status" || continue
  # The game stops before anything runs and leaves the saved record alone.
  data="$work/data-$writer"
  mkdir -p "$data/data" && printf '%s' "$record" >"$data/data/USER_DATA.json"
  set +e
  out="$("$game" --headless --frames 30 --assets "$assets" --data-dir "$data" 2>&1)"; status=$?
  set -e
  expect "asset $name (game)" 1 "${pattern/^/error: }" "$out" "$status" || continue
  [ "$(cat "$data/data/USER_DATA.json")" = "$record" ] || { fail "asset $name (game)" "the record changed"; continue; }
  pass "asset $name"
  rm -rf "$assets" "$data"
done

# --- saves: a broken file is kept aside whole; hand-edited values read safely -----------------
# Each writer prints a save file.
save_empty()     { :; }
save_truncated() { printf '%s' "${record:0:60}"; }
save_huge()      { python3 -c 'import sys; sys.stdout.write("{\"level\":4,\"p\":\"" + "x" * int(sys.argv[1]) + "\"}")' "$BIG"; }
save_utf8()      { printf '{"level":4,"name":"\xff\xfe"}'; }
save_nested()    { python3 -c 'import sys; n = 100000; sys.stdout.write("{\"level\":4,\"x\":" + "[" * n + "]" * n + "}")'; }
save_types()     { printf '{"level":"five","money":"lots","sound":1,"soundVolume":1e300,"gradesLevel":{"a":1}}'; }
save_negative()  { printf '{"level":4,"money":-500}'; }
save_level0()    { printf '{"level":0}'; }
save_int_max()   { printf '{"level":2147483647,"attempt":2147483647,"money":2147483647,"gradesLevel":[2147483647,2147483647,2147483647]}'; }
save_text()      { printf '{"level":"4","money":"300","attempt":7.0}'; }
save_overflow()  { printf '{"level":1e400,"soundVolume":-1e400,"money":300}'; }
save_short()     { printf '{"level":4,"gradesLevel":[3]}'; }
save_long()      { printf '{"level":4,"gradesLevel":[3,2,2147483647,9]}'; }

# name | writer | a line the game must print | a check (Python, d = the record) of the record
# the game leaves after the bot has played one level.
save_cases=(
  "empty|save_empty|kept as USER_DATA.json.corrupt-1|d['level'] == 2"
  "truncated|save_truncated|kept as USER_DATA.json.corrupt-1|d['level'] == 2"
  "huge|save_huge|more than 1048576\); kept as USER_DATA.json.corrupt-1|d['level'] == 2"
  "non-UTF-8|save_utf8|kept as USER_DATA.json.corrupt-1|d['level'] == 2"
  "deeply nested|save_nested|level 4: won|d['level'] == 5"
  "wrong types|save_types|the file as it was is kept as USER_DATA.json.corrupt-1|d['level'] == 2 and d['sound'] is True and d['soundVolume'] == 1.0"
  "numbers as text, a whole float|save_text|level 4: won|d['level'] == 5 and d['money'] >= 300 and d['attempt'] == 8"
  "1e400|save_overflow|/level: expected a 32-bit integer; the default is kept|d['level'] == 2 and d['money'] >= 300 and d['soundVolume'] == 1.0"
  "negative money|save_negative|level 4: won|d['money'] < 0 and d['level'] == 5"
  "level 0|save_level0|level 0: won|d['level'] == 1"
  "every counter at 2^31-1|save_int_max|level 2147483647: won|d['level'] == d['attempt'] == d['money'] == 2**31 - 1 and d['gradesLevel'] == [2**31 - 1] * 3"
  "grades too short|save_short|/gradesLevel: expected an array of three integers|len(d['gradesLevel']) == 3 and d['gradesLevel'][0] >= 3"
  "grades too long|save_long|/gradesLevel: expected an array of three integers|d['gradesLevel'][:2] >= [3, 2] and d['gradesLevel'][2] == 2**31 - 1"
)
for entry in "${save_cases[@]}"; do
  IFS='|' read -r name writer pattern check <<<"$entry"
  data="$work/save"
  rm -rf "$data" && mkdir -p "$data/data"
  "$writer" >"$data/data/USER_DATA.json"
  original="$(md5sum <"$data/data/USER_DATA.json")"
  set +e
  out="$("$game" --headless --autoplay --levels 1 --seed 3 --data-dir "$data" 2>&1)"; status=$?
  set -e
  expect "save $name" 0 "$pattern" "$out" "$status" || continue
  if [ -e "$data/data/USER_DATA.json.corrupt-1" ] && ! grep -q "USER_DATA.json.corrupt-1" <<<"$out"; then
    fail "save $name" "a copy was set aside without a word"; continue
  fi
  if [ -e "$data/data/USER_DATA.json.corrupt-1" ] &&
     [ "$(md5sum <"$data/data/USER_DATA.json.corrupt-1")" != "$original" ]; then
    fail "save $name" "the file kept aside is not the original"; continue
  fi
  python3 - "$data/data/USER_DATA.json" "$check" <<'PY' || { fail "save $name" "the record left behind fails: $check"; continue; }
import json, sys
d = json.load(open(sys.argv[1]))
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
  pass "save $name"
done

# --- a data folder that cannot be written: the game plays on and the saved record stays -------
run_unwritable() {  # name, pattern, data folder, command prefix...
  local name="$1" pattern="$2" data="$3"; shift 3
  set +e
  out="$("$@" "$game" --headless --autoplay --levels 1 --seed 3 --data-dir "$data" 2>&1)"; status=$?
  set -e
  expect "$name" 0 "$pattern" "$out" "$status" || return 0
  if [ -f "$data/data/USER_DATA.json" ] && [ "$(cat "$data/data/USER_DATA.json")" != "$record" ]; then
    fail "$name" "the saved record changed"; return 0
  fi
  pass "$name"
}
printf 'not a folder' >"$work/file-as-folder"
run_unwritable "data folder is a file" "progress cannot be saved, playing on without saving: .*Not a directory" "$work/file-as-folder"
[ "$(cat "$work/file-as-folder")" = "not a folder" ] || fail "data folder is a file" "the file was changed"

mkdir -p "$work/read-only/data" && printf '%s' "$record" >"$work/read-only/data/USER_DATA.json"
chmod -R a-w "$work/read-only"
if [ "$(id -u)" -eq 0 ]; then
  # Root writes through file modes: run as an unprivileged user instead.
  run_unwritable "data folder read-only" "progress cannot be saved.*Permission denied" "$work/read-only" \
    setpriv --reuid=65534 --regid=65534 --clear-groups
else
  run_unwritable "data folder read-only" "progress cannot be saved.*Permission denied" "$work/read-only"
fi

# A full disk: with a file-size limit of zero every write fails (EFBIG, the signal ignored), as
# writes fail with ENOSPC on a full file system; the old record must survive the failed saves.
mkdir -p "$work/full/data" && printf '%s' "$record" >"$work/full/data/USER_DATA.json"
full() { (trap '' XFSZ; ulimit -f 0; exec "$@"); }
run_unwritable "data folder full" "progress cannot be saved.*File too large" "$work/full" full
! compgen -G "$work/full/data/USER_DATA.json.tmp*" >/dev/null || fail "data folder full" "a temporary file was left behind"

# --- a save the game may not read: left as it is, the session plays on without saving ----------
mkdir -p "$work/unreadable/data" && printf '%s' "$record" >"$work/unreadable/data/USER_DATA.json"
chmod 777 "$work/unreadable" "$work/unreadable/data" && chmod 000 "$work/unreadable/data/USER_DATA.json"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)  # root reads mode 000
set +e
out="$("${as_user[@]}" "$game" --headless --autoplay --levels 1 --seed 3 --data-dir "$work/unreadable" 2>&1)"; status=$?
set -e
chmod 644 "$work/unreadable/data/USER_DATA.json"
if expect "save unreadable" 0 "progress cannot be read and is left as it is; playing on without saving: .*Permission denied" "$out" "$status"; then
  if [ "$(cat "$work/unreadable/data/USER_DATA.json")" != "$record" ] || compgen -G "$work/unreadable/data/USER_DATA.json.*" >/dev/null; then
    fail "save unreadable" "the record was moved or changed: $(ls "$work/unreadable/data")"
  elif [ "$(grep -c "cannot be" <<<"$out")" -ne 1 ]; then
    fail "save unreadable" "not said exactly once"
  else
    pass "save unreadable"
  fi
fi

# --- what stands at the temporary file's old name: a link out of the folder, a folder ----------
for blocker in link folder; do
  data="$work/tmp-$blocker"
  mkdir -p "$data/data" && printf '%s' "$record" >"$data/data/USER_DATA.json"
  printf 'outside' >"$work/outside"
  if [ "$blocker" = link ]; then ln -s "$work/outside" "$data/data/USER_DATA.json.tmp"; else mkdir "$data/data/USER_DATA.json.tmp"; fi
  set +e
  out="$("$game" --headless --autoplay --levels 1 --seed 3 --data-dir "$data" 2>&1)"; status=$?
  set -e
  expect "temporary name taken by a $blocker" 0 "level 4: won" "$out" "$status" || continue
  if [ "$(cat "$work/outside")" != outside ]; then fail "temporary name taken by a $blocker" "the link's target was written"
  elif ! python3 -c 'import json,sys; sys.exit(json.load(open(sys.argv[1]))["level"] != 5)' "$data/data/USER_DATA.json"; then
    fail "temporary name taken by a $blocker" "the win was not saved"
  else pass "temporary name taken by a $blocker"; fi
done

# --- window sizes beyond any screen ----------------------------------------------------------
set +e
out="$("$game" --size 100000x100000 --frames 5 --data-dir "$work/devices" 2>&1)"; status=$?
set -e
expect "size 100000x100000" 2 "^horde-rise: --size: at most 8192 pixels a side, got '100000x100000'" "$out" "$status" &&
  pass "size 100000x100000"
if [ -n "${DISPLAY:-}" ]; then
  set +e
  out="$(ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$game" --size 8000x8000 --frames 5 --data-dir "$work/devices" 2>&1)"; status=$?
  set -e
  expect "size beyond the screen" 2 "^horde-rise: --size: desktop platform: a window of 8000x8000 does not fit the screen \([0-9]+x[0-9]+\)$" \
    "$out" "$status" && pass "size beyond the screen"
fi

# --- devices ------------------------------------------------------------------------------------
set +e
out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --frames 10 --data-dir "$work/devices" 2>&1)"; status=$?
set -e
expect "no display" 0 "no display \(DISPLAY and WAYLAND_DISPLAY are unset\); running headless" "$out" "$status" && pass "no display"

if [ -n "${DISPLAY:-}" ]; then
  # A driver list naming no real backend leaves the sound library with no device to open. Under
  # the leak checker the windowed run reports the GL driver's own allocations, made in a module
  # unloaded before the report (so no suppression can name it); this case is about sound.
  set +e
  out="$(ALSOFT_DRIVERS=none ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$game" --frames 10 \
    --data-dir "$work/devices" 2>&1)"; status=$?
  set -e
  expect "no sound device" 0 "audio: no output device opened; the game plays silently" "$out" "$status" && pass "no sound device"
else
  echo "skip no sound device (needs a display for the windowed run)"
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }

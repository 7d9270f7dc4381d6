# Sourced by the scripts that play every shipped level.
# level_count SRC: how many levels the shipped list holds.
level_count() {
  python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))['Levels']))" "$1/assets/config/levels.json"
}
# wait_for_slot: holds until fewer than eight runs (or one a core) go side by side.
wait_for_slot() {
  local most=$(( $(nproc) > 8 ? 8 : $(nproc) ))
  while (( $(jobs -rp | wc -l) >= most )); do wait -n; done
}

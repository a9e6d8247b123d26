# What the script tests share: counting failures, and the processes of the
# group they started (in $group) running the program at $sketch.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Processes of that group only, the script's own ids.
members() { pgrep -g "$group" -d ' ' "$@" || true; }

# Members of the group whose program is the sketch.
sketches() {
  [ -e "$sketch" ] || return 0
  local target exe
  target=$(readlink -f "$sketch")
  for pid in $(members); do
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
    [ "$exe" = "$target" ] && echo "$pid"
  done
  return 0
}

#!/usr/bin/env bash
# scripts/run.sh with no DISPLAY (unset, or set but empty), as make run
# starts it on a machine with no X server: its one line says that the sketch
# runs on a virtual display where it is not visible and that Ctrl-C stops it,
# and a Ctrl-C (SIGINT to the whole process group, as a terminal sends it)
# ends the sketch before its display: no X error, the status of an
# interrupt, and no Xvfb and no sketch left.
#   run_scripttest.sh SKETCH
set -uo pipefail
sketch=$1
run=$(dirname "$0")/../scripts/run.sh
work=$(mktemp -d)
source "$(dirname "$0")/support/processGroup.sh"

# How each case leaves DISPLAY; both run side by side.
declare -A environment=([unset]="-u DISPLAY" [empty]="DISPLAY=")
declare -A groups xvfbs
cleanup() {
  for name in "${!groups[@]}"; do
    kill -KILL -- "-${groups[$name]}" 2>/dev/null || true
  done
  for pid in "${xvfbs[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

for name in "${!environment[@]}"; do
  # shellcheck disable=SC2086  # the option and its value, as two words
  startForeground env ${environment[$name]} "$run" "$sketch" >"$work/$name" 2>&1
  groups[$name]=$group
done

for name in "${!groups[@]}"; do
  group=${groups[$name]}
  for _ in $(seq 100); do
    [ -n "$(servers)" ] && [ -n "$(sketches)" ] && break
    ended "$group" && break
    sleep 0.1
  done
  xvfbs[$name]=$(servers)
  [ -n "${xvfbs[$name]}" ] || fail "DISPLAY $name: no Xvfb started"
  [ -n "$(sketches)" ] || fail "DISPLAY $name: the sketch did not start"
  for pid in $(sketches); do
    ! ignoresInterrupt "$pid" || fail "DISPLAY $name: the sketch ignores SIGINT, as no terminal's job would"
  done
  # Outside the terminal's group, Xvfb outlives the sketch on a Ctrl-C
  # rather than racing it.
  [ -z "$(members -x Xvfb)" ] || fail "DISPLAY $name: Xvfb is in the terminal's process group, where Ctrl-C reaches it"
done
sleep 1  # the sketch's first frames

for name in "${!groups[@]}"; do
  line=$(head -n 1 "$work/$name")
  echo "DISPLAY $name: run.sh said: $line"
  [ "$(grep -c . "$work/$name")" -eq 1 ] || fail "DISPLAY $name: more than one line: $(cat "$work/$name")"
  for words in "virtual X display" "not visible" "Ctrl-C stops it"; do
    grep -qF "$words" <<<"$line" || fail "DISPLAY $name: the line does not say \"$words\""
  done
done

for name in "${!groups[@]}"; do
  kill -INT -- "-${groups[$name]}" 2>/dev/null
done
for name in "${!groups[@]}"; do
  group=${groups[$name]}
  waitEnd
  # 130 only if the sketch died of the SIGINT: one that lost its display
  # first would end with a status of its own.
  [ "$status" = 130 ] || fail "DISPLAY $name: status ${status:-none (still running)} after Ctrl-C, not 130"
  [ "$(grep -c . "$work/$name")" -eq 1 ] || fail "DISPLAY $name: more said after Ctrl-C: $(tail -n +2 "$work/$name")"
  for pid in ${xvfbs[$name]}; do
    for _ in $(seq 50); do
      ended "$pid" && break
      sleep 0.1
    done
    ended "$pid" || fail "DISPLAY $name: Xvfb still runs after Ctrl-C"
  done
  [ -z "$(sketches)" ] || fail "DISPLAY $name: the sketch still runs after Ctrl-C"
  [ -z "$(members)" ] || fail "DISPLAY $name: processes left after Ctrl-C: $(ps -o pid=,args= -g "$group")"
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

#!/usr/bin/env bash
# scripts/run.sh as make run starts it. With no DISPLAY (unset, or set but
# empty), as on a machine with no X server: its one line says that the
# sketch runs on a virtual display where it is not visible and that Ctrl-C
# stops it, run.sh hands its process over to that display's script, and a
# Ctrl-C (SIGINT to the whole process group, as a terminal sends it) ends
# the sketch before its display: no X error, the status of an interrupt, and
# no Xvfb and no sketch left. With DISPLAY set, the sketch itself takes
# run.sh's process, on that display, silently and with no Xvfb of its own.
#   run_scripttest.sh SKETCH
set -uo pipefail
sketch=$1
run=$(cd "$(dirname "$0")/../scripts" && pwd)/run.sh
work=$(mktemp -d)
source "$(dirname "$0")/support/processGroup.sh"

# An X server standing for the user's: the DISPLAY case's.
Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
userServer=$!

# How each case leaves DISPLAY; all run side by side.
declare -A environment=([unset]="-u DISPLAY" [empty]="DISPLAY=" [set]=)
declare -A groups xvfbs
cleanup() {
  for name in "${!groups[@]}"; do
    kill -KILL -- "-${groups[$name]}" 2>/dev/null || true
  done
  for pid in "${xvfbs[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  kill "$userServer" 2>/dev/null && wait "$userServer" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

numbered() { [ -s "$work/display" ] || ended "$userServer"; }
waitUntil 60 numbered
[ -s "$work/display" ] || { fail "the user's Xvfb did not start"; exit 1; }
environment[set]="DISPLAY=:$(<"$work/display")"

for name in "${!environment[@]}"; do
  # shellcheck disable=SC2086  # the option and its value, as two words
  startForeground env ${environment[$name]} "$run" "$sketch" >"$work/$name" 2>&1
  groups[$name]=$group
done

# Up: the sketch and the display it was given, or it has all ended. With
# DISPLAY set, also done once an Xvfb of its own shows, which no wait mends.
up() {
  ended "$group" && return 0
  if [ "$name" = set ]; then
    xClientConnected "$userServer" || [ -n "$(servers)" ]
  else
    [ -n "$(servers)" ] && [ -n "$(sketches)" ]
  fi
}
# The sketch's X connection is up: the Ctrl-C then finds it on its display.
connected() {
  local server
  ended "$group" && return 0
  for server in $(servers); do
    xClientConnected "$server" || return 1
  done
}

for name in "${!groups[@]}"; do
  group=${groups[$name]}
  waitUntil 60 up
  xvfbs[$name]=$(servers)
  [ -n "$(sketches)" ] || fail "DISPLAY $name: the sketch did not start"
  for pid in $(sketches); do
    ! ignoresInterrupt "$pid" || fail "DISPLAY $name: the sketch ignores SIGINT, as no terminal's job would"
  done
  if [ "$name" = set ]; then
    [ -z "${xvfbs[$name]}" ] || fail "DISPLAY $name: an Xvfb was started, though DISPLAY names a server"
    xClientConnected "$userServer" || fail "DISPLAY $name: nothing connected to the display DISPLAY names"
    [ "$(readlink "/proc/$group/exe")" = "$(readlink -f "$sketch")" ] ||
      fail "DISPLAY $name: run.sh did not exec the sketch: $(ps -o pid=,args= -g "$group")"
    continue
  fi
  [ -n "${xvfbs[$name]}" ] || fail "DISPLAY $name: no Xvfb started"
  # Outside the terminal's group, Xvfb outlives the sketch on a Ctrl-C
  # rather than racing it.
  [ -z "$(members -x Xvfb)" ] || fail "DISPLAY $name: Xvfb is in the terminal's process group, where Ctrl-C reaches it"
  [[ $(tr '\0' ' ' <"/proc/$group/cmdline") == *"/with-xvfb.sh $sketch " ]] ||
    fail "DISPLAY $name: run.sh did not exec with-xvfb.sh: $(ps -o pid=,args= -g "$group")"
  waitUntil 60 connected
  for pid in ${xvfbs[$name]}; do
    xClientConnected "$pid" || fail "DISPLAY $name: the sketch did not connect to its Xvfb"
  done
done

for name in "${!groups[@]}"; do
  if [ "$name" = set ]; then
    [ ! -s "$work/$name" ] || fail "DISPLAY $name: run.sh said: $(cat "$work/$name")"
    continue
  fi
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
  said=$(grep -c . "$work/$name")
  waitEnd
  # 130 only if the sketch died of the SIGINT: one that lost its display
  # first would end with a status of its own.
  [ "$status" = 130 ] || fail "DISPLAY $name: status ${status:-none (still running)} after Ctrl-C, not 130"
  [ "$(grep -c . "$work/$name")" -eq "$said" ] || fail "DISPLAY $name: more said after Ctrl-C: $(tail -n +2 "$work/$name")"
  for pid in ${xvfbs[$name]}; do
    waitUntil 30 ended "$pid" || fail "DISPLAY $name: Xvfb still runs after Ctrl-C"
  done
  [ -z "$(sketches)" ] || fail "DISPLAY $name: the sketch still runs after Ctrl-C"
  [ -z "$(members)" ] || fail "DISPLAY $name: processes left after Ctrl-C: $(ps -o pid=,args= -g "$group")"
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

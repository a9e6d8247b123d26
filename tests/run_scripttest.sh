#!/usr/bin/env bash
# scripts/run.sh with no DISPLAY, as make run starts it on a machine with no
# X server: its one line says that the sketch runs on a virtual display where
# it is not visible and that Ctrl-C stops it, and a Ctrl-C (SIGINT to the
# whole process group, as a terminal sends it) leaves no Xvfb and no sketch.
#   run_scripttest.sh SKETCH
set -uo pipefail
sketch=$1
run=$(dirname "$0")/../scripts/run.sh
out=$(mktemp)
source "$(dirname "$0")/support/processGroup.sh"

# A session of its own: its process group is the terminal's foreground group.
env -u DISPLAY setsid "$run" "$sketch" >"$out" 2>&1 &
group=$!
cleanup() { kill -KILL -- "-$group" 2>/dev/null || true; rm -f "$out"; }
trap cleanup EXIT

for _ in $(seq 100); do
  [ -n "$(members -x Xvfb)" ] && [ -n "$(sketches)" ] && break
  sleep 0.1
done
[ -n "$(members -x Xvfb)" ] || fail "no Xvfb started"
[ -n "$(sketches)" ] || fail "the sketch did not start"
sleep 1  # the sketch's first frames

line=$(head -n 1 "$out")
echo "run.sh said: $line"
[ "$(grep -c . "$out")" -eq 1 ] || fail "more than one line: $(cat "$out")"
for words in "virtual X display" "not visible" "Ctrl-C stops it"; do
  grep -qF "$words" <<<"$line" || fail "the line does not say \"$words\""
done

kill -INT -- "-$group"
for _ in $(seq 100); do
  [ -z "$(members)" ] && break
  sleep 0.1
done
[ -z "$(members -x Xvfb)" ] || fail "Xvfb still runs after Ctrl-C"
[ -z "$(sketches)" ] || fail "the sketch still runs after Ctrl-C"
[ -z "$(members)" ] || fail "processes left after Ctrl-C: $(ps -o pid=,args= -g "$group")"

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

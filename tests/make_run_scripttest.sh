#!/usr/bin/env bash
# make run on a fresh copy of the source tree with no DISPLAY, as on a fresh
# machine: the sketch opens once it is built, and nothing else is built
# before it (no test, no benchmark); a Ctrl-C ends it all as interrupted,
# with no X error.
#   make_run_scripttest.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
source "$(dirname "$0")/support/processGroup.sh"

tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work" -xf -
sketch=$work/build/sketch/sketch
# As a terminal's foreground job, and a make of its own as typed at a prompt
# (under make test it would otherwise be a sub-make, make[1], on the outer
# make's jobs); two build jobs, since other tests run beside this one.
startForeground env -u DISPLAY -u MAKELEVEL -u MAKEFLAGS -u MFLAGS JOBS=2 make -C "$work" run >"$work/out" 2>&1
cleanup() {
  kill -KILL -- "-$group" 2>/dev/null || true
  for pid in $xvfb; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
xvfb=
trap cleanup EXIT

for _ in $(seq 1800); do
  [ -n "$(sketches)" ] && break
  ended "$group" && break
  sleep 0.1
done
[ -n "$(sketches)" ] || fail "the sketch did not start: $(tail -n 20 "$work/out")"

built=$(cd "$work/build" && find tests bench -type f -perm -u+x 2>/dev/null)
[ -z "$built" ] || fail "built before the sketch opened: $(echo $built)"

xvfb=$(servers)
[ -n "$xvfb" ] || fail "no Xvfb started"
sleep 1  # the sketch's first frames
kill -INT -- "-$group"
waitEnd
[ "$status" = 130 ] || fail "make's status ${status:-none (still running)} after Ctrl-C, not 130"
# After run.sh's one line, make's word on the interrupt alone: no X error
# of a sketch that lost its display, no "Error" of make.
after=$(sed -n '/^No DISPLAY is set/,$p' "$work/out" | tail -n +2)
grep -qxE 'make: \*\*\* \[.*run\] Interrupt' <<<"$after" && [ "$(grep -c . <<<"$after")" -eq 1 ] ||
  fail "not make's Interrupt line alone after Ctrl-C: $after"
for pid in $xvfb; do
  for _ in $(seq 50); do
    ended "$pid" && break
    sleep 0.1
  done
  ended "$pid" || fail "Xvfb still runs after Ctrl-C"
done
[ -z "$(members)" ] || fail "processes left after Ctrl-C: $(ps -o pid=,args= -g "$group")"

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

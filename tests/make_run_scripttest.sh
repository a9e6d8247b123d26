#!/usr/bin/env bash
# make run on a fresh copy of the source tree with no DISPLAY, as on a fresh
# machine: the sketch opens once it is built, and nothing else is built
# before it (no test, no benchmark); the build shows its progress alone (no
# make directory lines, no cmake chatter); a Ctrl-C ends it all as
# interrupted, with no X error.
#   make_run_scripttest.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
source "$(dirname "$0")/support/processGroup.sh"

tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work" -xf -
sketch=$work/build/sketch/sketch
# As a terminal's foreground job, and a make of its own as typed at a prompt
# in the tree (under make test it would otherwise be a sub-make, make[1], on
# the outer make's jobs); two build jobs, since other tests run beside this
# one.
startForeground env -C "$work" -u DISPLAY -u MAKELEVEL -u MAKEFLAGS -u MFLAGS JOBS=2 make run >"$work/out" 2>&1
cleanup() {
  kill -KILL -- "-$group" 2>/dev/null || true
  for pid in $xvfb; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
xvfb=
trap cleanup EXIT

# The build of the sketch alone, on two jobs of a loaded machine.
started() { [ -n "$(sketches)" ] || ended "$group"; }
waitUntil 900 started
[ -n "$(sketches)" ] || fail "the sketch did not start: $(tail -n 20 "$work/out")"

built=$(cd "$work/build" && find tests bench -type f -perm -u+x 2>/dev/null)
[ -z "$built" ] || fail "built before the sketch opened: $(echo $built)"

xvfb=$(servers)
[ -n "$xvfb" ] || fail "no Xvfb started"
# The Ctrl-C then finds the sketch on its display.
connected() { ended "$group" || { [ -n "$xvfb" ] && xClientConnected "$xvfb"; }; }
waitUntil 60 connected
[ -n "$xvfb" ] && xClientConnected "$xvfb" || fail "the sketch did not connect to its Xvfb"

# Before run.sh's line, the build's progress alone.
chatter=$(sed '/^No DISPLAY is set/,$d' "$work/out" | grep -vE '^\[ *[0-9]+%\] ')
[ -z "$chatter" ] || fail "more than the build's progress before the sketch opened: $chatter"

kill -INT -- "-$group"
waitEnd
[ "$status" = 130 ] || fail "make's status ${status:-none (still running)} after Ctrl-C, not 130"
# After run.sh's one line, make's word on the interrupt alone: no X error
# of a sketch that lost its display, no "Error" of make.
after=$(sed -n '/^No DISPLAY is set/,$p' "$work/out" | tail -n +2)
grep -qxE 'make: \*\*\* \[.*run\] Interrupt' <<<"$after" && [ "$(grep -c . <<<"$after")" -eq 1 ] ||
  fail "not make's Interrupt line alone after Ctrl-C: $after"
for pid in $xvfb; do
  waitUntil 30 ended "$pid" || fail "Xvfb still runs after Ctrl-C"
done
[ -z "$(members)" ] || fail "processes left after Ctrl-C: $(ps -o pid=,args= -g "$group")"

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

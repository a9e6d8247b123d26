#!/usr/bin/env bash
# make run on a fresh copy of the source tree with no DISPLAY, as on a fresh
# machine: the sketch opens once it is built, and nothing else is built
# before it (no test, no benchmark).
#   make_run_scripttest.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
source "$(dirname "$0")/support/processGroup.sh"

tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work" -xf -
sketch=$work/build/sketch/sketch
# A session of its own, as a terminal's foreground group; two build jobs,
# since other tests run beside this one.
env -u DISPLAY JOBS=2 setsid make -C "$work" run >"$work/out" 2>&1 &
group=$!
cleanup() {
  kill -KILL -- "-$group" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for _ in $(seq 1800); do
  [ -n "$(sketches)" ] && break
  kill -0 "$group" 2>/dev/null || break
  sleep 0.1
done
[ -n "$(sketches)" ] || fail "the sketch did not start: $(tail -n 20 "$work/out")"

built=$(cd "$work/build" && find tests bench -type f -perm -u+x 2>/dev/null)
[ -z "$built" ] || fail "built before the sketch opened: $(echo $built)"

kill -INT -- "-$group"
for _ in $(seq 100); do
  [ -z "$(members)" ] && break
  sleep 0.1
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

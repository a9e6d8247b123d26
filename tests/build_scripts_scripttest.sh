#!/usr/bin/env bash
# scripts/test.sh and scripts/build.sh against stand-ins (the real build and
# suites are never run): test.sh runs the build and its suite, then the
# sanitizer build and its suite, and stops at the first step that fails,
# with that step's status; build.sh hands its extra options to cmake's
# configure and builds the one target asked for.
#   build_scripts_scripttest.sh
set -uo pipefail
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/support/processGroup.sh"

# A stand-in at $1: logs its call ("NAME ARGUMENTS", and a ctest's sanitizer
# options) to calls in its run's directory, and fails with status 3 when
# the call is the one in that directory's file fails.
standIn() {
  cat >"$1" <<'STANDIN'
#!/bin/bash
run=$(cd "${0%/*}/.." && pwd)
call="${0##*/} $*"
[ "${0##*/}" = ctest ] && call+=" (ASAN_OPTIONS=${ASAN_OPTIONS-})"
echo "$call" >>"$run/calls"
[ "$call" != "$(<"$run/fails")" ] || exit 3
STANDIN
  chmod +x "$1"
}
# Run directory $1: a copy of the scripts, stand-ins in bin, $2 the call
# that fails.
runIn() {
  mkdir -p "$work/$1/scripts" "$work/$1/bin"
  cp "$scripts/test.sh" "$scripts/build.sh" "$work/$1/scripts/"
  : >"$work/$1/calls"
  echo "$2" >"$work/$1/fails"
}

# test.sh: each case fails at one step (its last one run), or at none.
steps=(
  "build.sh build all"
  "ctest --test-dir build --output-on-failure -j 5 (ASAN_OPTIONS=)"
  "build.sh build-asan all -DSKETCH_SANITIZE=ON"
  "ctest --test-dir build-asan --output-on-failure -j 5 (ASAN_OPTIONS=detect_leaks=1:abort_on_error=1)"
)
#   name        status  steps run
cases=(
  "pass         0       4"
  "build        3       1"
  "suite        3       2"
  "asanBuild    3       3"
  "asanSuite    3       4"
)
for entry in "${cases[@]}"; do
  read -r name want count <<<"$entry"
  failing=
  [ "$want" = 0 ] || failing=${steps[count - 1]}
  runIn "$name" "$failing"
  standIn "$work/$name/scripts/build.sh"
  standIn "$work/$name/bin/ctest"
  PATH=$work/$name/bin:$PATH JOBS=5 "$work/$name/scripts/test.sh" >"$work/$name/out" 2>&1
  status=$?
  [ "$status" = "$want" ] || fail "test.sh, $name: status $status, not $want: $(cat "$work/$name/out")"
  ran=$(printf '%s\n' "${steps[@]:0:count}")
  [ "$(<"$work/$name/calls")" = "$ran" ] ||
    fail "test.sh, $name: ran"$'\n'"$(<"$work/$name/calls")"$'\n'"and not"$'\n'"$ran"
done

# build.sh: the options after the target reach the configure, in order,
# the target the build; a failed configure builds nothing.
configure="cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKETCH_SANITIZE=ON -DEXTRA=a b"
build="cmake --build build-asan -j 5 --target sketch"
#   name          failing call  calls
cases=(
  "built          -             configure build"
  "unconfigured   configure     configure"
)
for entry in "${cases[@]}"; do
  read -r name failing made <<<"$entry"
  [ "$failing" = - ] && failing= || failing=${!failing}
  runIn "$name" "$failing"
  standIn "$work/$name/bin/cmake"
  PATH=$work/$name/bin:$PATH JOBS=5 "$work/$name/scripts/build.sh" build-asan sketch -DSKETCH_SANITIZE=ON "-DEXTRA=a b" \
    >"$work/$name/out" 2>&1
  status=$?
  ran=
  for call in $made; do ran+=${!call}$'\n'; done
  [ "$(<"$work/$name/calls")" = "${ran%$'\n'}" ] ||
    fail "build.sh, $name: ran"$'\n'"$(<"$work/$name/calls")"$'\n'"and not"$'\n'"${ran%$'\n'}"
  if [ -n "$failing" ]; then
    [ "$status" = 3 ] || fail "build.sh, $name: status $status, not the configure's 3"
  else
    [ "$status" = 0 ] || fail "build.sh, $name: status $status: $(cat "$work/$name/out")"
  fi
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

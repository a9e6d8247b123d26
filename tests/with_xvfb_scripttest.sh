#!/usr/bin/env bash
# scripts/with-xvfb.sh as make run, make bench and the pixel tests start it:
# the command runs on the private display with its arguments and gives its
# status, and the server goes after it however it ends: on its own, by a
# Ctrl-C to the terminal's group (the display outlives the command, and the
# script ends as interrupted) or with the script killed outright.
#   with_xvfb_scripttest.sh
set -uo pipefail
withXvfb=$(dirname "$0")/../scripts/with-xvfb.sh
work=$(mktemp -d)
source "$(dirname "$0")/support/processGroup.sh"

# The command: in a directory of its own, notes its display, its server
# (with-xvfb.sh's Xvfb), the server's arguments and its own, then runs $PROBE.
cat >"$work/probe" <<'PROBE'
#!/usr/bin/env bash
cd "$(dirname "$0")" || exit 99
echo "${DISPLAY-unset}" >display
pgrep -P "$PPID" -x Xvfb >server
tr '\0' ' ' <"/proc/$(cat server)/cmdline" >serverArguments
printf '%s\n' "$@" >arguments
eval "$PROBE"
PROBE
chmod +x "$work/probe"
probeIn() { mkdir -p "$work/$1" && cp "$work/probe" "$work/$1/probe" && echo "$work/$1/probe"; }

declare -a groups
cleanup() {
  for pid in "${groups[@]}"; do
    kill -KILL -- "-$pid" 2>/dev/null || true
  done
  for server in "$work"/*/server; do
    [ -s "$server" ] && kill -KILL "$(cat "$server")" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Started first, to run beside the plain exits: the command holds on to its
# display a moment after a Ctrl-C (as a program closing its windows would),
# sees whether the server is still up, and dies of the SIGINT.
startForeground env PROBE='
  trap "sleep 0.3; case \$(ps -o stat= -p \$(cat server)) in \"\" | Z*) echo gone ;; *) echo up ;; esac >afterCtrlC
        trap - INT; kill -INT \$\$" INT
  touch ready
  while :; do sleep 0.1; done' "$withXvfb" "$(probeIn ctrlc)" >"$work/ctrlc.out" 2>&1
groups+=("$group")
interrupted=$group
# Killed outright, with all of its group.
startForeground env PROBE='touch ready; sleep 30' "$withXvfb" "$(probeIn kill)" >"$work/kill.out" 2>&1
groups+=("$group")
killed=$group

# Plain exits: Escape's 0 and a failure's own status pass through; --screen
# reaches the server and nothing of it the command.
#   name     status  --screen (- none)  the server's screen
cases=(
  "escape    0       -                  1280x1024x24"
  "failure   3       640x480x16         640x480x16"
)
for entry in "${cases[@]}"; do
  read -r name expected geometry screen <<<"$entry"
  options=()
  [ "$geometry" = - ] || options=(--screen "$geometry")
  PROBE="exit $expected" "$withXvfb" "${options[@]}" "$(probeIn "$name")" one "two words" >"$work/$name.out" 2>&1
  status=$?
  dir=$work/$name
  [ "$status" = "$expected" ] || fail "$name: status $status, not $expected: $(cat "$work/$name.out")"
  grep -qxE ':[0-9]+' "$dir/display" || fail "$name: DISPLAY is \"$(cat "$dir/display")\", not a local display"
  [ "$(cat "$dir/arguments")" = "$(printf 'one\ntwo words')" ] || fail "$name: the command got: $(cat "$dir/arguments")"
  grep -qF -- "-screen 0 $screen " "$dir/serverArguments" || fail "$name: the server runs with: $(cat "$dir/serverArguments")"
  [ -s "$dir/server" ] && ended "$(cat "$dir/server")" || fail "$name: Xvfb still runs after the command ended"
done

for name in ctrlc kill; do
  for _ in $(seq 100); do
    [ -e "$work/$name/ready" ] && break
    sleep 0.1
  done
  [ -e "$work/$name/ready" ] || fail "$name: the command did not start: $(cat "$work/$name.out")"
done

kill -INT -- "-$interrupted"
kill -KILL -- "-$killed"
wait "$killed" 2>/dev/null
group=$interrupted
waitEnd
[ "$status" = 130 ] || fail "Ctrl-C: status ${status:-none (still running)}, not 130: $(cat "$work/ctrlc.out")"
[ "$(cat "$work/ctrlc/afterCtrlC" 2>/dev/null)" = up ] || fail "Ctrl-C: the display went before the command"
for name in ctrlc kill; do
  server=$(cat "$work/$name/server")
  for _ in $(seq 20); do
    ended "$server" && break
    sleep 0.1
  done
  ended "$server" || fail "$name: Xvfb still runs after with-xvfb.sh ended"
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

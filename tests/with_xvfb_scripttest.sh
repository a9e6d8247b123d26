#!/usr/bin/env bash
# scripts/with-xvfb.sh as make run, make bench and the pixel tests start it:
# the command runs on the private display with its arguments and gives its
# status, and the server goes after it however it ends: on its own, by a
# Ctrl-C to the terminal's group (the display outlives the command, and the
# script ends as interrupted), by a SIGTERM or SIGHUP to the script alone, or
# with the script killed outright; a server that does not start and bad
# arguments are told on stderr. Nothing is left in the temporary directory.
#   with_xvfb_scripttest.sh
set -uo pipefail
withXvfb=$(dirname "$0")/../scripts/with-xvfb.sh
support=$(cd "$(dirname "$0")/support" && pwd)
work=$(mktemp -d)
source "$support/processGroup.sh"
# The script's own temporary files land here, to be seen gone at the end.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"

# The command: in a directory of its own, notes its pid, display, server
# (with-xvfb.sh's Xvfb), the server's arguments, the server's listening TCP
# sockets and its own arguments, then runs $PROBE.
cat >"$work/probe" <<'PROBE'
#!/usr/bin/env bash
cd "$(dirname "$0")" || exit 99
source "$SUPPORT/processGroup.sh"
echo $$ >pid
echo "${DISPLAY-unset}" >display
server=$(pgrep -P "$PPID" -x Xvfb)
echo "$server" >server
tr '\0' ' ' <"/proc/$server/cmdline" >serverArguments
sockets=" $(for fd in /proc/"$server"/fd/*; do readlink "$fd"; done | tr '\n' ' ') "
while read -r _ local _ state _ _ _ _ _ inode _; do
  [ "$state" = 0A ] && [[ $sockets == *" socket:[$inode] "* ]] && echo "$local"
done < <(cat /proc/net/tcp /proc/net/tcp6) >tcpListening
printf '%s\n' "$@" >arguments
eval "$PROBE"
PROBE
chmod +x "$work/probe"
export SUPPORT=$support
probeIn() { mkdir -p "$work/$1" && cp "$work/probe" "$work/$1/probe" && echo "$work/$1/probe"; }

# Stand-ins first on PATH: a server that chatters on stderr as it starts,
# and one that fails saying nothing.
realXvfb=$(command -v Xvfb)
mkdir "$work/chatty" "$work/silent"
printf '#!/bin/bash\necho "Xvfb stand-in chatter" >&2\nexec %q "$@"\n' "$realXvfb" >"$work/chatty/Xvfb"
printf '#!/bin/bash\nexit 1\n' >"$work/silent/Xvfb"
chmod +x "$work/chatty/Xvfb" "$work/silent/Xvfb"

declare -a groups
cleanup() {
  for pid in "${groups[@]}"; do
    kill -KILL -- "-$pid" 2>/dev/null || true
  done
  for file in "$work"/*/server "$work"/*/pid; do
    [ -s "$file" ] && kill -KILL "$(cat "$file")" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Whether display $1's lock still names server $2: the server removes it as it
# exits, and another server may take the number afterwards.
lockHeld() { [ "$({ tr -d ' ' <"/tmp/.X${1#:}-lock"; } 2>/dev/null)" = "$2" ]; }
# A server that has ended, and cleaned up as it did.
serverGone() {
  local dir=$work/$1
  [ -s "$dir/server" ] && ended "$(cat "$dir/server")" && ! lockHeld "$(cat "$dir/display")" "$(cat "$dir/server")"
}
started() { [ -e "$work/$1/ready" ] || ended "${jobs[$1]}"; }

# Started first, to run beside the rest. Each writes ready once it runs.
declare -A jobs
start() {
  local name=$1
  shift
  startForeground env PROBE="$*" "$withXvfb" "$(probeIn "$name")" >"$work/$name.out" 2>&1
  groups+=("$group")
  jobs[$name]=$group
}
# A signal: SIGINT to the terminal's group (a Ctrl-C), SIGTERM and SIGHUP to
# the script alone. The server is stopped before it, so that a signal sent
# to the server stays pending: once the script has taken its signal and
# waits again (or is gone), the command sees whether the server was
# signalled or ended, that is whether the display went before the command.
# Then it lets the server go and dies of the signal.
for signal in INT TERM HUP; do
  start "$signal" "trap 'waitUntil 60 eval \"! signalPending \$PPID $signal && waitingForChild \$PPID || ended \$PPID\"
      verdict=up
      for sent in TERM HUP INT; do signalPending \$server \$sent && verdict=gone; done
      ended \$server && verdict=gone
      echo \$verdict >verdict
      kill -CONT \$server
      trap - $signal; kill -$signal \$\$' $signal
    touch ready
    while :; do sleep 0.1; done"
done
# Killed outright, with all of its group, and alone.
start killGroup 'touch ready; sleep 600'
start killAlone 'touch ready; sleep 600'
# The command stops its server and ends: the script must wait for the
# server, which cannot end until it is let go, before it returns.
start stopped 'kill -STOP $server; touch ready'

# Plain exits: Escape's 0 and a failure's own status pass through; --screen
# reaches the server and nothing of it the command; the server's chatter is
# not shown, and it listens on no TCP port.
#   name     status  --screen (- none)  the server's screen
cases=(
  "escape    0       -                  1280x1024x24"
  "failure   3       640x480x16         640x480x16"
)
for entry in "${cases[@]}"; do
  read -r name expected geometry screen <<<"$entry"
  options=()
  [ "$geometry" = - ] || options=(--screen "$geometry")
  PATH=$work/chatty:$PATH PROBE="exit $expected" \
    "$withXvfb" "${options[@]}" "$(probeIn "$name")" one "two words" >"$work/$name.out" 2>&1
  status=$?
  dir=$work/$name
  [ "$status" = "$expected" ] || fail "$name: status $status, not $expected: $(cat "$work/$name.out")"
  [ -s "$work/$name.out" ] && fail "$name: output shown: $(cat "$work/$name.out")"
  grep -qxE ':[0-9]+' "$dir/display" || fail "$name: DISPLAY is \"$(cat "$dir/display")\", not a local display"
  [ "$(cat "$dir/arguments")" = "$(printf 'one\ntwo words')" ] || fail "$name: the command got: $(cat "$dir/arguments")"
  grep -qF -- "-screen 0 $screen " "$dir/serverArguments" || fail "$name: the server runs with: $(cat "$dir/serverArguments")"
  [ -e "$dir/tcpListening" ] && [ ! -s "$dir/tcpListening" ] ||
    fail "$name: the server listens on TCP: $(cat "$dir/tcpListening" 2>/dev/null)"
  serverGone "$name" || fail "$name: Xvfb still runs, or holds its lock, after the script returned"
done

# No server, or no command to run: the command never runs, the script fails
# and says why on stderr.
#   name       Xvfb (- real)  status  said on stderr                        arguments
refusals=(
  "garbage     -              1       Invalid screen configuration garbage  --screen garbage PROBE"
  "silent      silent         1       Xvfb did not start                    PROBE"
  "noValue     -              2       usage: with-xvfb.sh                   --screen"
  "noCommand   -              2       usage: with-xvfb.sh"
  "onlyScreen  -              2       usage: with-xvfb.sh                   --screen 640x480x16"
)
for entry in "${refusals[@]}"; do
  read -r name standin expected rest <<<"$entry"
  said=${rest%%  *}
  read -r -a arguments <<<"${rest:${#said}}"
  arguments=("${arguments[@]/#PROBE/$(probeIn "$name")}")
  path=$PATH
  [ "$standin" = - ] || path=$work/$standin:$PATH
  PATH=$path PROBE=true "$withXvfb" "${arguments[@]}" >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  [ "$status" = "$expected" ] || fail "$name: status $status, not $expected: $(cat "$work/$name.err")"
  grep -qF "$said" "$work/$name.err" || fail "$name: stderr does not say \"$said\": $(cat "$work/$name.err")"
  [ -s "$work/$name.out" ] && fail "$name: printed on stdout: $(cat "$work/$name.out")"
  [ -e "$work/$name/display" ] && fail "$name: the command ran"
done

for name in "${!jobs[@]}"; do
  waitUntil 60 started "$name"
  [ -e "$work/$name/ready" ] || fail "$name: the command did not start: $(cat "$work/$name.out")"
done

for signal in INT TERM HUP; do
  kill -STOP "$(cat "$work/$signal/server")"
done
kill -INT -- "-${jobs[INT]}"
kill -TERM "${jobs[TERM]}"
kill -HUP "${jobs[HUP]}"
kill -KILL -- "-${jobs[killGroup]}"
kill -KILL "${jobs[killAlone]}"

# Until it has returned, or waits on its stopped server that has its SIGTERM.
stopped=${jobs[stopped]}
stoppedServer=$(cat "$work/stopped/server")
waitUntil 60 eval 'ended $stopped || signalPending $stoppedServer TERM && waitingForChild $stopped'
if ended "$stopped"; then
  fail "stopped server: the script returned while its server still ran"
else
  kill -CONT "$stoppedServer"
  waitStatus 60 "$stopped"
  [ "$status" = 0 ] || fail "stopped server: status ${status:-none (still running)}, not 0: $(cat "$work/stopped.out")"
  [ -n "$status" ] && ! serverGone stopped && fail "stopped server: Xvfb still ran, or held its lock, as the script returned"
fi

declare -A sentTo=([INT]="the group (a Ctrl-C)" [TERM]="the script" [HUP]="the script")
for signal in INT TERM HUP; do
  waitStatus 60 "${jobs[$signal]}"
  expected=$((128 + $(kill -l "$signal")))
  what="SIG$signal to ${sentTo[$signal]}"
  [ "$status" = "$expected" ] || fail "$what: status ${status:-none (still running)}, not $expected: $(cat "$work/$signal.out")"
  [ "$(cat "$work/$signal/verdict" 2>/dev/null)" = up ] ||
    fail "$what: the command did not get it, or the display went before the command"
  ended "$(cat "$work/$signal/pid")" || fail "$what: the command still runs"
  kill -CONT "$(cat "$work/$signal/server")" 2>/dev/null
done
wait "${jobs[killGroup]}" "${jobs[killAlone]}" 2>/dev/null
for name in INT TERM HUP killGroup killAlone; do
  waitUntil 60 serverGone "$name" || fail "$name: Xvfb still runs, or holds its lock, after with-xvfb.sh ended"
done
left=$(shopt -s nullglob dotglob && cd "$TMPDIR" && echo *)
[ -z "$left" ] || fail "left in the temporary directory: $left"

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))

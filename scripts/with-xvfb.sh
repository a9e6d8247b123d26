#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server, which it stops
# once the command has ended. The server picks a free display number itself.
#   with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] command...
# The tests pass their screen (tests/CMakeLists.txt); make run and make bench
# take the default. The command's status is the script's; a Ctrl-C, SIGTERM
# or SIGHUP ends the command first, then the server, and the script as that
# signal.
set -euo pipefail

usage() {
  echo "usage: with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] command..." >&2
  exit 2
}
geometry=1280x1024x24
if [ "${1:-}" = --screen ]; then
  [ $# -ge 2 ] || usage
  geometry=$2
  shift 2
fi
[ $# -gt 0 ] || usage

server='' command=''
# Waits for the server too: the display's socket and lock are gone once the
# script has returned.
# shellcheck disable=SC2317 # called by the traps
stopServer() {
  [ -n "$server" ] || return 0
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}
# A Ctrl-C has reached the command already, with the terminal's group; a
# SIGTERM or SIGHUP to the script alone is passed on to it.
# shellcheck disable=SC2317
onSignal() {
  trap '' INT TERM HUP
  if [ -n "$command" ]; then
    [ "$1" = INT ] || kill -"$1" "$command" 2>/dev/null || true
    wait "$command" 2>/dev/null || true
  fi
  stopServer
  trap - "$1" EXIT
  kill -"$1" $$
}
trap stopServer EXIT
trap 'onSignal INT' INT
trap 'onSignal TERM' TERM
trap 'onSignal HUP' HUP

# Xvfb's messages go to a file unlinked at once, read only if it fails.
said=$(mktemp)
exec {saidFd}<>"$said"
rm -f "$said"
# In a session of its own, out of the terminal's process group: a Ctrl-C
# reaches the command alone, and the server goes only once the command has.
# Out of the group, a kill of it would miss the server too: the server gets
# a SIGTERM when this script ends in any way. Its number comes down a pipe,
# which ends empty if it fails. (Not a group leader, setsid execs in place,
# so $! is the server.)
exec {numberFd}< <(exec setsid setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp \
  3>&1 </dev/null >/dev/null 2>&"$saidFd" {saidFd}>&-)
server=$!
if ! read -r number <&"$numberFd"; then
  wait "$server" 2>/dev/null || true
  server=
  echo "with-xvfb.sh: Xvfb did not start" >&2
  cat "/dev/fd/$saidFd" >&2
  exit 1
fi
exec {numberFd}<&- {saidFd}>&-
export DISPLAY=":$number"

# In the background, so that a signal is handled while it runs; with the
# terminal's SIGINT, SIGQUIT and input, which a background command loses.
(
  trap - INT QUIT
  exec "$@"
) <&0 &
command=$!
status=0
wait "$command" || status=$?
exit "$status"

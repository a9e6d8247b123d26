#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server, which it stops
# once the command has ended. The server picks a free display number itself.
#   with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] command...
# The tests pass their screen (tests/CMakeLists.txt); make run and make bench
# take the default. The command's status is the script's; a Ctrl-C ends the
# command first, then the server, and the script as interrupted.
set -euo pipefail

geometry=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
  geometry=$2
  shift 2
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
# In a session of its own, out of the terminal's process group: a Ctrl-C
# reaches the command alone, and the server goes only when the EXIT trap
# stops it, after the command. Out of the group, a kill of it would miss the
# server too: the server gets a SIGTERM when this script ends in any way.
# (Not a group leader, setsid execs in place, so $! is the server.)
setsid setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r number <"$fifo"
export DISPLAY=":$number"
"$@"

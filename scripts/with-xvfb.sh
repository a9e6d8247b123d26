#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server, which it stops
# afterwards. The server picks a free display number itself.
#   with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] command...
# The tests pass their screen (tests/CMakeLists.txt); make run and make bench
# take the default.
set -euo pipefail

geometry=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
  geometry=$2
  shift 2
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r number <"$fifo"
export DISPLAY=":$number"
"$@"

#!/usr/bin/env bash
# Starts the sketch; without a display it opens a virtual one for it, which
# with-xvfb.sh stops when the sketch ends, Ctrl-C included.
set -euo pipefail
binary=$1
if [ -z "${DISPLAY:-}" ]; then
  echo "No DISPLAY is set: running the sketch on a virtual X display (Xvfb), where it is not visible; Ctrl-C stops it."
  exec "$(dirname "$0")/with-xvfb.sh" "$binary"
fi
exec "$binary"

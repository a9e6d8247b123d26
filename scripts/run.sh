#!/usr/bin/env bash
# Starts the sketch; without a display it opens a virtual one for it.
set -euo pipefail
binary=$1
if [ -z "${DISPLAY:-}" ]; then
  echo "No DISPLAY is set: running the sketch on a virtual X display (Xvfb)."
  exec "$(dirname "$0")/with-xvfb.sh" "$binary"
fi
exec "$binary"

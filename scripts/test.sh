#!/usr/bin/env bash
# Builds and runs every test: the unit, pixel, end-to-end and script tests
# (each pixel and end-to-end test starts an Xvfb of its own), then the
# sanitizer build's: the unit tests again and the program under random input.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}  # JOBS: parallel builds and tests (default: one per core)

scripts/build.sh build all
ctest --test-dir build --output-on-failure -j "$jobs"

# Any report ends the test process with a failure: leaks at exit, errors at
# once (no recovery). The program's session sets its own options.
scripts/build.sh build-asan all -DSKETCH_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

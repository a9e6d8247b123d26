#!/usr/bin/env bash
# Builds and runs every test: the unit, pixel and end-to-end tests (each
# pixel and end-to-end test starts an Xvfb of its own), then the unit tests
# again under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build holds only the headless unit tests. Any report ends the
# test process with a failure: leaks at exit, errors at once (no recovery).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKETCH_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan -L unit --output-on-failure -j "$jobs"

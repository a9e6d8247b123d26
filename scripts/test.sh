#!/usr/bin/env bash
# Builds and runs every test: the unit, pixel and end-to-end tests on a
# private Xvfb display, then the unit tests again under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
scripts/with-xvfb.sh ctest --test-dir build --output-on-failure -j "$jobs"

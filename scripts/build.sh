#!/usr/bin/env bash
# Configures a build directory and builds one target in it, for make run,
# make test and make bench alike.
#   build.sh DIR TARGET [CMAKE_OPTION...]   (TARGET "all" builds everything)
# JOBS sets the parallel jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
target=$2
shift 2
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target "$target"

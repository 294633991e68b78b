#!/usr/bin/env bash
# The second compiler: clang builds everything as a Debug build, warnings as errors, and runs
# the headless tests, which catches what GCC lets pass and what only shows unoptimised.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${JOBS:-$(nproc)}"
# ccache, where installed, makes a second CI run on the same sources quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build=build-clang
cmake -S . -B "$build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSKEWER_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" -E '^window_end_to_end$'

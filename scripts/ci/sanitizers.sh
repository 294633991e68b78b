#!/usr/bin/env bash
# The whole suite again, built with clang under AddressSanitizer and UBSan into build-asan (the
# same build holds the fuzz targets), then the monkey for MONKEY_FRAMES frames (500,000 in CI).
set -euo pipefail
cd "$(dirname "$0")/../.."
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/ci/leak_suppressions.txt}"
jobs="${JOBS:-$(nproc)}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSKEWER_FUZZ=ON \
  -DSKEWER_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-asan -j"$jobs"
E2E_FRAMES=1200 E2E_SETTLE=5 ctest --test-dir build-asan --output-on-failure -j"$jobs"
build-asan/skewer-monkey --frames "${MONKEY_FRAMES:-500000}" --seed "${MONKEY_SEED:-$(date +%Y%m%d)}"

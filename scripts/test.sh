#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test, the windowed one under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/ci/screenshots.sh
scripts/ci/clang.sh
scripts/ci/package.sh
scripts/ci/android.sh
scripts/ci/web.sh
scripts/ci/bench_smoke.sh
scripts/ci/kill.sh
scripts/ci/sanitizers.sh
scripts/ci/fuzz.sh

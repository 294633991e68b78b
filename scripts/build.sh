#!/usr/bin/env bash
# Configures and builds everything into build/ (game, tests, benchmarks, tools).
set -euo pipefail
cd "$(dirname "$0")/.."
"scripts/install_dependencies.sh"
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DSKEWER_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$(nproc)"

#!/usr/bin/env bash
# A few seconds of the headless benchmarks, so that CI sees them build and run; the figures
# themselves come from scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
timeout 120 build/skewer-bench --benchmark_filter='BM_BusiestFrame|BM_StartupToFirstFrame' \
  --benchmark_min_time=0.05 >/dev/null
echo "benchmark smoke run passed"

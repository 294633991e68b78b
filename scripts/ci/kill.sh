#!/usr/bin/env bash
# The kill test with its figure shown: SKEWER_KILLS kills (200 in CI) of a saving child.
set -euo pipefail
cd "$(dirname "$0")/../.."
SKEWER_KILLS="${SKEWER_KILLS:-200}" build/skewer-tests --gtest_filter='KillTest.*' \
  | grep -E 'kill test:|PASSED|FAILED'

#!/usr/bin/env bash
# The browser build and its tests in headless chromium, against the native build's results.
# Runs after scripts/build.sh (it needs build/skewer-road); bounded to a few minutes.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web_build.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
timeout 600 node tests/web/web_test.mjs --site build-web/site --native build/skewer-road \
    --out build-web/test-output

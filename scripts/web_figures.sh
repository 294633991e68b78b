#!/usr/bin/env bash
# Figures of the browser build (after scripts/web_build.sh): the bundle's compressed size, then
# in headless chromium the first drawn frame from a blank page, the business day's frame times
# with the built-in player serving (SECONDS of it, default 40), and the tab's memory.
set -euo pipefail
cd "$(dirname "$0")/.."
site=build-web/site
total=0
for f in $(cd "$site" && find . -type f | sort); do
    total=$((total + $(gzip -9 -c "$site/$f" | wc -c)))
done
echo "bundle: $(du -sb "$site" | cut -f1) bytes, $total bytes with gzip -9 ($(find "$site" -type f | wc -l) files)"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node tests/web/web_test.mjs --site "$site" --native build/skewer-road --figures \
    --seconds "${SECONDS_OF_PLAY:-40}"

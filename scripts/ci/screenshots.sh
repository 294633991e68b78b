#!/usr/bin/env bash
# The README's screenshots are current: made again with the built game, they must match the
# committed ones pixel for pixel. After a change of art or layout, run scripts/screenshots.sh
# and commit docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/../.."
fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT
scripts/screenshots.sh build/skewer-road "$fresh" >/dev/null
stale=()
for png in "$fresh"/*.png; do
  name="$(basename "$png")"
  python3 tools/same_pixels.py "docs/screenshots/$name" "$png" >/dev/null || stale+=("$name")
done
if [ ${#stale[@]} -gt 0 ]; then
  echo "screenshots: docs/screenshots/{${stale[*]}} are out of date; run scripts/screenshots.sh" >&2
  exit 1
fi
echo "screenshots: current"

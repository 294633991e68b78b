#!/usr/bin/env bash
# Makes the README's screenshots with the headless build: the title, the world map, a business
# day and the phone's report at the close of the day. A seeded run of a game in progress
# (tools/screenshot_game) repeats them pixel for pixel.
# Usage: scripts/screenshots.sh [program [output folder]]
set -euo pipefail
cd "$(dirname "$0")/.."
game="$(realpath "${1:-build/skewer-road}")"
out="${2:-docs/screenshots}"
mkdir -p "$out"
out="$(realpath "$out")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One shot: a fresh data folder holding the game in progress, then N frames from a room.
shot() {
  local name="$1" frames="$2"
  shift 2
  rm -rf "$work/data" && mkdir "$work/data"
  [ "$name" = title ] || cp tools/screenshot_game/saveMst.sav "$work/data/"
  "$game" --headless --seed 1 --system-language en --data-dir "$work/data" --frames "$frames" \
    --screenshot "$out/$name.png" "$@" >/dev/null
}

shot title 200
shot map 150 --room roomMain
shot business-day 900 --room roomInGame --autoplay
# The development key Space sets the clock to 22:00; the day closes once the street is empty.
echo "1200 key space" >"$work/close.txt"
shot phone-report 3000 --room roomInGame --autoplay --dev-keys --input "$work/close.txt"
echo "screenshots written to $out"

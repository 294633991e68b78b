#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/skewer-road "$@"

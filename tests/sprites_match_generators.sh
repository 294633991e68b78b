#!/usr/bin/env bash
# The committed sprites are the generators' output: regenerate them into a scratch folder and
# require every file to be byte for byte the same (and no generated sprite missing or left over).
set -euo pipefail
python=${1:-python3}
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
PYTHONDONTWRITEBYTECODE=1 "$python" "$root/tools/gen_sprites.py" --out "$scratch"
diff -r -x README.md "$scratch" "$root/assets/sprites"

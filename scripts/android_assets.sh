#!/usr/bin/env bash
# Lays out what the Android project packs into its APK (docs/ANDROID.md): sprites/, sounds/
# and fonts/ as the game reads them, plus asset-index.txt, one packed file a line, because an
# APK's assets cannot be listed from native code.
# Usage: scripts/android_assets.sh DEST   (DEST is usually android-project/app/src/main/assets)
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DEST" >&2; exit 2; }
src="$(cd "$(dirname "$0")/.." && pwd)"
dest="$1"
fonts="${SKEWER_FONT_DIR:-/usr/share/fonts/truetype/nanum}"
mkdir -p "$dest"
rm -rf "$dest/sprites" "$dest/sounds" "$dest/fonts" "$dest/asset-index.txt"
(cd "$src/assets" && find sprites sounds -type f ! -name '*.md' -print0 |
  xargs -0 cp --parents -t "$dest")
mkdir -p "$dest/fonts"
# The two Nanum faces the game draws with (OFL, so they may travel inside the APK).
cp "$fonts/NanumSquareRoundB.ttf" "$fonts/NanumGothicBold.ttf" "$dest/fonts/"
(cd "$dest" && find sprites sounds fonts -type f | LC_ALL=C sort >asset-index.txt)
echo "android assets: $(wc -l <"$dest/asset-index.txt") files in $dest"

#!/usr/bin/env bash
# Lays out what the Android project packs into its APK (docs/ANDROID.md): sprites/, sounds/
# and fonts/ as the game reads them, plus asset-index.txt, one packed file a line, because an
# APK's assets cannot be listed from native code (platform/sdl/packed_assets.h copies them out).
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
# The first line is a digest of every file, so the game copies them out again after any change.
(
  cd "$dest"
  files="$(find sprites sounds fonts -type f | LC_ALL=C sort)"
  digest="$(xargs -d '\n' sha256sum <<<"$files" | sha256sum | cut -d' ' -f1)"
  printf '# digest %s\n%s\n' "$digest" "$files" >asset-index.txt
)
echo "android assets: $(grep -vc '^#' "$dest/asset-index.txt") files in $dest"

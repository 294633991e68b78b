#!/usr/bin/env bash
# Builds the browser version into build-web/site/, a folder any static web host can serve.
# Needs Debian's emscripten (offline, no ports), librsvg2-bin for the icons and fonts-nanum.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
out=build-web
jobs="${JOBS:-4}"
fonts="${SKEWER_FONT_DIR:-/usr/share/fonts/truetype/nanum}"

emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j"$jobs"

site="$out/site"
rm -rf "$site"
mkdir -p "$site/fonts" "$site/icons"
cp web/index.html web/page.css web/boot.js web/skewer_page.js web/manifest.webmanifest "$site/"
cp "$out"/skewer-road.js "$out"/skewer-road.wasm "$out"/skewer-road.data "$site/"
cp "$fonts/NanumSquareRoundB.ttf" "$site/fonts/"
# Chrome refuses NanumGothic Bold as it ships (an empty font-editor table): a cleaned copy
# under a name of its own, as the font licence asks of a changed font.
python3 tools/web_font.py "$fonts/NanumGothicBold.ttf" "$site/fonts/SkewerTiny-Bold.ttf" "Skewer Tiny"
cp /usr/share/doc/fonts-nanum/copyright "$site/fonts/LICENSE-Nanum.txt"
cat > "$site/fonts/README.txt" <<'TXT'
NanumSquareRoundB.ttf is NanumSquareRound Bold as Debian's fonts-nanum ships it.
SkewerTiny-Bold.ttf is NanumGothic Bold from the same package with its font-editor source
tables (TSI0 to TSI5) removed, which browsers need, and renamed "Skewer Tiny" as the SIL Open
Font License asks of a modified version; its outlines, metrics, copyright and licence texts
are unchanged. Both are under the SIL Open Font License 1.1 (LICENSE-Nanum.txt).
TXT
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" web/icon.svg -o "$site/icons/icon-$size.png"
done
# The maskable icon keeps its picture inside the middle 80 %, which launchers never crop.
rsvg-convert -w 410 -h 410 web/icon.svg -o "$out/icon-inner.png"
convert -size 512x512 xc:'#1b1a2e' "$out/icon-inner.png" -gravity center -composite \
    "$site/icons/icon-maskable-512.png"

# The offline copy: every file of the site, versioned by their contents.
files=$(cd "$site" && find . -type f ! -name sw.js | sort | sed 's|^\./||')
version=$(cd "$site" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(echo "$files" | python3 -c 'import json,sys; print(json.dumps(["./"] + sys.stdin.read().split()))')
python3 - "$site/sw.js" "$version" "$list" <<'PY'
import sys
path, version, files = sys.argv[1:]
text = open("web/sw.js").read().replace("@VERSION@", version).replace("@FILES@", files)
open(path, "w").write(text)
PY
echo "web build: $site ($(du -sh "$site" | cut -f1))"

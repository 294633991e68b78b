#!/usr/bin/env bash
# The release a player installs: a GCC Release build of everything with warnings as errors, the
# Debian package made from it, its menu entry and software-centre description validated, and
# the packaged game unpacked into a fresh root and run headless from there.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${JOBS:-$(nproc)}"
# ccache, where installed, makes a second CI run on the same sources quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build=build-release
app=com.skewerroad.SkewerRoad

# The package's program may only read its installed assets, never this source tree.
cmake -S . -B "$build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
  -DSKEWER_WARNINGS_AS_ERRORS=ON -DSKEWER_SOURCE_ASSET_FALLBACK=OFF >/dev/null
cmake --build "$build" -j"$jobs"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$PWD/package" >/dev/null)
deb="$(echo "$build"/package/skewer-road_*.deb)"
[ -f "$deb" ] || { echo "package: no .deb made" >&2; exit 1; }

fail() { echo "package: $*" >&2; exit 1; }
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 fonts-nanum; do
  grep -qw -- "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# This machine has every dependency, so the package must install here as it stands.
apt-get install --simulate --no-install-recommends "./$deb" >/dev/null ||
  fail "apt cannot install $deb"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
share="$root/usr/share"
desktop-file-validate "$share/applications/$app.desktop"
appstreamcli validate --no-net --explain "$share/metainfo/$app.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml"; fail "metainfo invalid"; }
for icon in scalable/apps/$app.svg 16x16/apps/$app.png 48x48/apps/$app.png 256x256/apps/$app.png; do
  [ -s "$share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done

# The installed game, with no hint where its assets are, opens the title; its picture equals
# the one the build folder draws from the source tree, so nothing is missing from the package.
game="$root/usr/bin/skewer-road"
run() { env -u SKEWER_ASSET_DIR HOME="$root/home" "$@" --headless --seed 5 --frames 400; }
mkdir -p "$root/data" "$root/home"
run "$game" --data-dir "$root/data" --dump-state "$root/state.ini" --screenshot "$root/installed.png"
grep -qx "room = roomIntro" "$root/state.ini" || fail "installed game did not reach the title"
rm -rf "$root/data"/*
run env SKEWER_ASSET_DIR="$PWD/assets" "$build/skewer-road" --data-dir "$root/data" \
  --screenshot "$root/source.png"
python3 tools/same_pixels.py "$root/source.png" "$root/installed.png" ||
  fail "installed game draws its title differently from the source tree"
# A business day in progress plays its sprites and sounds from the installed copy.
rm -rf "$root/data"/* && cp tools/screenshot_game/saveMst.sav "$root/data/"
run "$game" --data-dir "$root/data" --room roomInGame --autoplay --dump-state "$root/state.ini"
grep -qx "room = roomInGame" "$root/state.ini" || fail "installed game left the business day"
# Without its assets the packaged game must refuse to start rather than look elsewhere.
mv "$share/skewer-road" "$share/skewer-road.away"
if run "$game" --data-dir "$root/data" >/dev/null 2>&1; then
  fail "installed game started without its assets"
fi
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, installed and ran headless"

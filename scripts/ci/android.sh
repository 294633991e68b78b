#!/usr/bin/env bash
# What this machine can check of the Android build (docs/ANDROID.md): the packed asset folder
# holds everything the game reads, and the game links as the libmain.so SDL's activity loads,
# with clang, the NDK's hardening flags, no undefined symbol and SDL_main exported.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${JOBS:-$(nproc)}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fail() { echo "android: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The APK's assets, and the copy the game makes of them in its private folder at first start:
# only what the index names.
scripts/android_assets.sh "$work/apk/assets" >/dev/null
mkdir -p "$work/files/assets"
(cd "$work/apk/assets" && grep -v '^#' asset-index.txt | xargs -d '\n' cp --parents -t "$work/files/assets")

# The title and a business day drawn from that copy, fonts included, look as from the source.
play() {
  local out="$1"
  shift
  rm -rf "$work/data" && mkdir "$work/data"
  build/skewer-road --headless --seed 3 --frames 400 --data-dir "$work/data" --screenshot "$out" "$@"
}
SKEWER_ASSET_DIR="$work/files/assets" SKEWER_FONT_DIR="$work/files/assets/fonts" \
  play "$work/unpacked.png"
play "$work/source.png"
python3 tools/same_pixels.py "$work/source.png" "$work/unpacked.png" ||
  fail "the unpacked assets draw the title differently"

build=build-android
cmake -S . -B "$build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DSKEWER_WARNINGS_AS_ERRORS=ON -DSKEWER_ANDROID_CHECK=ON >/dev/null
cmake --build "$build" -j"$jobs" --target main
exported="$(nm -D --defined-only "$build/libmain.so")"
grep -qE ' T SDL_main$' <<<"$exported" || fail "libmain.so does not export SDL_main"
# The NDK's C++ library is LLVM's libc++: the same library links against Debian's too.
cmake -S . -B "$build-libcxx" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DSKEWER_WARNINGS_AS_ERRORS=ON -DSKEWER_ANDROID_CHECK=ON \
  -DSKEWER_ANDROID_LIBCXX=ON >/dev/null
cmake --build "$build-libcxx" -j"$jobs" --target main
readelf -d "$build-libcxx/libmain.so" | grep -q 'libc++' || fail "the libc++ libmain.so is not linked to libc++"
echo "android: $(grep -vc '^#' "$work/apk/assets/asset-index.txt") packed files; libmain.so links with SDL_main, against libstdc++ and libc++"

#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run, test and package; only what is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config clang-format
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libsimpleini-dev fonts-nanum libgtest-dev libbenchmark-dev xvfb xdotool x11-utils python3
          emscripten chromium nodejs librsvg2-bin imagemagick
          clang libc++-dev libc++abi-dev dpkg-dev appstream desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
  { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }

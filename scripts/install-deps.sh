#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  clang-16 lld-16 llvm-16 libclang-rt-16-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools libqt6sql6-sqlite qt6-qpa-plugins
  qt6-httpserver-dev libqt6websockets6-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
  qcoro-qt6-dev libboost-json1.81-dev libssl-dev openssl zlib1g-dev
  qtkeychain-qt6-dev libquazip1-qt6-dev
  libsimdjson-dev
  qt6-webengine-dev qt6-pdf-dev
  xvfb xauth dbus gnome-keyring fonts-dejavu-core fonts-noto-core
)

# The interface font: Rubik (SIL Open Font License 1.1) from the npm registry's
# package of Google fonts, weights 400-700 of the Latin subset as WOFF (which
# Qt 6.4 loads; its WOFF2 reading is unreliable), with the licence text beside
# them. Without npm or the registry the program uses a system font.
fetch_rubik() {
  local dest version=5.3.0 tmp
  dest="$(cd "$(dirname "$0")/.." && pwd)/assets/fonts/rubik"
  [ -f "$dest/OFL.txt" ] && [ -f "$dest/rubik-latin-400-normal.woff" ] && return 0
  command -v npm >/dev/null || { echo "npm not found: the interface falls back to a system font" >&2; return 0; }
  tmp=$(mktemp -d)
  if (cd "$tmp" && npm pack --silent "@fontsource/rubik@$version" >/dev/null 2>&1); then
    tar xzf "$tmp"/fontsource-rubik-*.tgz -C "$tmp"
    mkdir -p "$dest"
    for w in 400 500 600 700; do cp "$tmp/package/files/rubik-latin-$w-normal.woff" "$dest/"; done
    cp "$tmp/package/LICENSE" "$dest/OFL.txt"
  else
    echo "could not fetch the Rubik font: the interface falls back to a system font" >&2
  fi
  rm -rf "$tmp"
}
fetch_rubik

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

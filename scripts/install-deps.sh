#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  clang-16 lld-16 llvm-16 libclang-rt-16-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools libqt6sql6-sqlite qt6-qpa-plugins
  qt6-httpserver-dev libqt6websockets6-dev qt6-svg-dev libgl-dev
  qcoro-qt6-dev libboost-json1.81-dev libssl-dev openssl zlib1g-dev
  qtkeychain-qt6-dev libquazip1-qt6-dev
  libsimdjson-dev
  xvfb xauth dbus gnome-keyring fonts-dejavu-core
)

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

#!/usr/bin/env bash
# Builds everything and runs every test, offscreen. One test talks to a real
# Secret Service: it runs inside a private D-Bus session with an unlocked keyring.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

export QT_QPA_PLATFORM=offscreen
# A fresh runtime folder and keyring for every run: an old keyring with
# another password would make the daemon prompt instead of unlocking.
export XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_DATA_HOME="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"' EXIT
dbus-run-session -- sh -c '
  printf keyring-for-tests | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  VANTEL_REAL_KEYCHAIN=1 ctest --test-dir build --output-on-failure -j "$(nproc)"
'

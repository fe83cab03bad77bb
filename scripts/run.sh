#!/usr/bin/env bash
# Builds the program and starts it against the stand-in service on this
# machine, in a throwaway profile (your own profile is not touched).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target vantel vantel-standin

profile=$(mktemp -d)
./build/tests/vantel-standin --port 8480 --fixtures tests/support/fixtures &
standin=$!
trap 'kill $standin 2>/dev/null || true; rm -rf "$profile"' EXIT
sleep 0.5

export VANTEL_DATA_DIR="$profile"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  echo "No display found: running under a virtual one (xvfb-run)."
  xvfb-run -a ./build/host/vantel "$@"
else
  ./build/host/vantel "$@"
fi

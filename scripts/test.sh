#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test offscreen, leak checks on, after every fuzz seed once. One test talks to a real Secret
# Service: the tests run inside a private D-Bus session with an unlocked keyring.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_SANITIZE=ON >/dev/null
cmake --build build-test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
symbolizer=$(command -v llvm-symbolizer-16 || echo /usr/lib/llvm-16/bin/llvm-symbolizer)
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

# Every seed of fuzz/corpus run once through its fuzz target, without
# mutation: a seed that crashes (a regression) fails the run. Only the fuzz
# targets are built there. Fuzzing proper is run by hand (README, "Fuzzing").
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_FUZZ=ON -DVANTEL_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target vantel_fuzz
for corpus in fuzz/corpus/*/; do
  target=fuzz_$(basename "$corpus")
  log=build-fuzz/$target.seeds.log
  if ! "build-fuzz/fuzz/$target" -runs=0 -timeout=60 -artifact_prefix=build-fuzz/ "$corpus" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz seeds: $target failed on a seed of $corpus" >&2
    exit 1
  fi
  echo "fuzz seeds: $target ran $(find "$corpus" -type f | wc -l) seeds once"
done

# A fresh runtime folder and keyring for every run: an old keyring with
# another password would make the daemon prompt instead of unlocking.
export XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_DATA_HOME="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"' EXIT
dbus-run-session -- sh -c '
  printf keyring-for-tests | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  VANTEL_REAL_KEYCHAIN=1 ctest --test-dir build-test --output-on-failure -j "$(nproc)"
'

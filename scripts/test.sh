#!/usr/bin/env bash
# Builds the game and its tests and runs every test.
#   scripts/test.sh              the ordinary build, in build/
#   scripts/test.sh --sanitize   with AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

build_dir=build
options=()
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=build-sanitize
    options=(-DKN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
echo "==> Configuring in $build_dir/"
cmake -S . -B "$build_dir" -DBUILD_TESTING=ON -DKN_BUILD_APP=ON "${options[@]}"
echo "==> Building"
cmake --build "$build_dir" --parallel "$(nproc)"
echo "==> Running the tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

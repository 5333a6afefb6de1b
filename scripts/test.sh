#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and its tests and runs every test.
#   scripts/test.sh              the ordinary build, in build/
#   scripts/test.sh --sanitize   with AddressSanitizer and UBSan, in build-sanitize/
#   scripts/test.sh --rules      the rules alone, without the window or Qt, in build-rules/
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

build_dir=build
options=(-DKN_BUILD_APP=ON)
case "${1:-}" in
--sanitize)
    build_dir=build-sanitize
    options+=(-DKN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/leak-suppressions.txt:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
--rules)
    build_dir=build-rules
    options=(-DKN_BUILD_APP=OFF)
    ;;
"") ;;
*)
    echo "usage: scripts/test.sh [--sanitize | --rules]" >&2
    exit 2
    ;;
esac

bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
echo "==> Configuring in $build_dir/"
# Every check on: a tool missing here stops the configure, never skips a test.
cmake -S . -B "$build_dir" -DBUILD_TESTING=ON -DKN_CHECKS=ALL "${options[@]}"
echo "==> Building"
cmake --build "$build_dir" --parallel "$(nproc)"
echo "==> Running the tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

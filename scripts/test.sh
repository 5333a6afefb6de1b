#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and its tests and runs every test, each way by its preset of CMakePresets.json.
#   scripts/test.sh              the ordinary build, in build/ (preset default)
#   scripts/test.sh --sanitize   with AddressSanitizer and UBSan, in build-sanitize/ (sanitize)
#   scripts/test.sh --rules      the rules alone, without the window or Qt, in build-rules/ (rules)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

preset=default
case "${1:-}" in
--sanitize) preset=sanitize ;;
--rules) preset=rules ;;
"") ;;
*)
    echo "usage: scripts/test.sh [--sanitize | --rules]" >&2
    exit 2
    ;;
esac

bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
echo "==> Configuring, preset $preset"
# Every check on (KN_CHECKS=ALL): a tool missing here stops the configure, never skips a test.
cmake --preset "$preset"
echo "==> Building"
cmake --build --preset "$preset" --parallel "$(nproc)"
echo "==> Running the tests"
ctest --preset "$preset" --parallel "$(nproc)"

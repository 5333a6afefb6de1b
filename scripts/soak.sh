#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A long run of the real program: whole games typed with the keys under Xvfb and openbox, with
# the score, resident memory, open file descriptors and X resources every 250 games.
#   scripts/soak.sh [GAMES]      3000 games unless told
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
# The release build of the benchmarks, in build-bench/.
cmake --preset bench
cmake --build --preset bench --parallel "$(nproc)" --target krestiki-noliki
bench/soak.py --games "${1:-3000}" --every 250 build-bench/app/krestiki-noliki

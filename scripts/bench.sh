#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKN_BUILD_BENCHMARKS=ON -DKN_BUILD_APP=OFF
cmake --build build-bench --parallel "$(nproc)" --target game_bench
./build-bench/bench/game_bench "$@"

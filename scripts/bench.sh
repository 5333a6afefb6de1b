#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode and runs them: the rules, then the window's start-up.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
# In build-bench/.
cmake --preset bench
cmake --build --preset bench --parallel "$(nproc)"
echo "==> The rules"
build-bench/bench/game_bench
# Exec to the first frame drawn, in each language of app/languages/languages.txt, each in its
# real locale:
# Russian, the game's own, and English, the fallback, with no window manager and under two real
# ones; the others, each with its catalogue and its faces, with none.
while read -r language _ <&3; do
    wms=none
    [ "$language" != ru ] && [ "$language" != en ] || wms=none,xfwm4,openbox
    echo "==> Start-up of the window in $language, against a minimal Qt window with the same controls"
    bench/startup.py --wm "$wms" --language "$language" \
        build-bench/app/krestiki-noliki build-bench/bench/minimal_window
done 3< <(grep -v "^#" app/languages/languages.txt)

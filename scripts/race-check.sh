#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and runs scripts/race_check.py: 20 starts under helgrind and 20 under DRD in
# Russian and English, with no platform theme, GTK's and KDE's, each under Xvfb with a session
# bus, and the data races reported on the game's own thread counted. Options go to
# race_check.py (--starts 5, --themes gtk3, --show ...). Some 10 minutes on 6 cores.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${RACE_PACKAGES[@]}"
cmake --preset game >/dev/null
cmake --build --preset game --parallel "$(nproc)" >/dev/null
/usr/bin/python3 scripts/race_check.py "$@" build/app/krestiki-noliki

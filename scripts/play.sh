#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}"
# The game alone, in build/ as it is configured (the preset game).
cmake --preset game
cmake --build --preset game --parallel "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "On a machine without one, start it under a virtual X server (Debian package xvfb):" >&2
    echo "    xvfb-run -a build/app/krestiki-noliki" >&2
    exit 1
fi
exec build/app/krestiki-noliki

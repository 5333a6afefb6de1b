#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and takes its screenshots with scripts/screenshots.py: under Xvfb with a real
# window manager, the tests' won game played with the mouse, a shot after each step, in
# docs/screenshots/. With SCALE=2 the game runs at twice the density (QT_SCALE_FACTOR) and the
# shots go to docs/screenshots/scale-2/. Another language than Russian, named
# (scripts/screenshots.sh en), puts them in docs/screenshots/en/ (and en/scale-2/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
cmake --preset game >/dev/null
cmake --build --preset game --parallel "$(nproc)" >/dev/null

scale=${SCALE:-1}
language=${1:-ru}
out=docs/screenshots
[ "$language" = ru ] || out=$out/$language
[ "$scale" = 1 ] || out=$out/scale-$scale
/usr/bin/python3 scripts/screenshots.py build/app/krestiki-noliki "$out" "$scale" "$language"

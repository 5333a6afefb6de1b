#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes tests/games anew from the rules in game/: every game a person can play. After a change
# of the computer's strategy, `git diff tests/games` shows each game that now plays otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh cmake make g++ libgtest-dev
# The rules alone, without Qt, in the build folder that scripts/test.sh --rules uses.
cmake -S . -B build-rules -DBUILD_TESTING=ON -DKN_BUILD_APP=OFF >/dev/null
cmake --build build-rules --parallel "$(nproc)" --target record_games >/dev/null
build-rules/tests/record_games tests/games
if git rev-parse --git-dir >/dev/null 2>&1; then
    git diff --stat -- tests/games
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes tests/games anew from the rules in game/: every game a person can play. After a change
# of the computer's strategy, `git diff tests/games` shows each game that now plays otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh cmake make g++ libgtest-dev
# The rules alone, without Qt, in the build folder of scripts/test.sh --rules (preset rules),
# with each check left to find its tools: only GoogleTest is installed here.
cmake --preset rules -DKN_CHECKS=EACH >/dev/null
cmake --build --preset rules --parallel "$(nproc)" --target record_games >/dev/null
build-rules/tests/record_games tests/games
if git rev-parse --git-dir >/dev/null 2>&1; then
    git diff --stat -- tests/games
fi

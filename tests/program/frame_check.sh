#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs frame_check.py, which watches the game's frame under openbox, on a virtual X server.
# Usage: frame_check.sh GAME_BINARY
set -euo pipefail
game=$1
here=$(dirname "$0")
# shellcheck source=scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
start_test_display
/usr/bin/python3 "$here/frame_check.py" "$game"

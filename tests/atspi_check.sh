#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the game under Xvfb with a session bus and the AT-SPI registry, and plays it through
# AT-SPI with atspi_check.py, in a language of tests/texts.json, ru unless named.
# Usage: atspi_check.sh GAME_BINARY [LANGUAGE]
set -euo pipefail
game=$1
export LC_ALL=C.UTF-8 LANGUAGE=${2:-ru} KN_TEXTS=${2:-ru}
here=$(dirname "$0")
# shellcheck source=scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
start_test_display
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$game" 2>&1

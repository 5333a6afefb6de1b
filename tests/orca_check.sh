#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the game with the keys under Xvfb, a window manager and Orca, Debian's screen reader,
# and checks what Orca said with orca_check.py, in a language of tests/texts.json, ru unless
# named. Usage: orca_check.sh GAME_BINARY [LANGUAGE]
#   KN_ORCA_LOG=FILE   keeps Orca's debug log in FILE, with Orca's own output and the game's
#                      stderr beside it (FILE.orca-output, FILE.openbox-output, FILE.game-stderr)
set -euo pipefail
game=$1
export LC_ALL=C.UTF-8 LANGUAGE=${2:-ru} KN_TEXTS=${2:-ru}
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
# Orca keeps its settings here, apart from any of the user's, and dconf stays in memory.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime GSETTINGS_BACKEND=memory
mkdir -m 700 "$XDG_RUNTIME_DIR"
# shellcheck source=scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
XVFB_PID=
end_check() { # also under set -e: the server may have ended already, or never started
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap end_check EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- /usr/bin/python3 "$here/orca_check.py" "$game" "$here/orca_launch.py" \
    "${KN_ORCA_LOG:-$home/orca.log}"

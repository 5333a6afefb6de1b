#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game under Xvfb and a window manager, with its own session bus, and checks
# what only the program itself sets up: the window's title and icon, the caption of its message
# box, and that closing the window ends the program with status 0.
# Usage: startup_check.sh GAME_BINARY
set -euo pipefail
game=$1
here=$(dirname "$0")
# shellcheck source=scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
start_test_display
export QT_QPA_PLATFORM=xcb
# xdotool matches the Cyrillic title only in a UTF-8 locale, which a bare environment lacks.
export LC_ALL=C.UTF-8
# shellcheck disable=SC2016 # the inner shell expands them
dbus-run-session -- bash -c '
    set -uo pipefail
    game_binary=$1
    source "$2"
    title="Крестики-нолики"
    end_started() { # whatever this shell started ends with it, and is waited for
        kill $(jobs -p) 2>/dev/null
        wait
    }
    trap end_started EXIT
    fail() { echo "$*"; exit 1; }
    windows() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null || true; }
    window_count() { [ "$(windows | wc -l)" -eq "$1" ]; }

    openbox >/dev/null 2>&1 &
    wait_for "openbox to manage the screen" 10 window_manager_running || fail "no window manager"
    "$game_binary" &
    game=$!

    wait_for "the window" 10 window_count 1 || fail "no window titled $title"
    main=$(windows)
    has_icon() { xprop -id "$main" _NET_WM_ICON 2>/dev/null | grep -q "Icon (32 x 32)"; }
    wait_for "the icon" 5 has_icon || fail "the window has no icon"
    echo "the window is titled $title and shows the icon"

    # Cells 1, 8 and 7, then 9 wins the game and brings up the message box.
    xdotool mousemove --window "$main" 120 232 click 1
    for at in "56 48" "120 176" "56 176" "184 176"; do
        xdotool mousemove --window "$main" $at click 1
    done
    wait_for "the message box" 10 window_count 2 ||
        fail "no message box captioned $title over the window"
    box=$(windows | grep -vx "$main")
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf "0x%x" "$main")" ||
        fail "the second window titled $title is not the box over the game"
    echo "the message box is captioned $title"
    xdotool windowactivate --sync "$box" key Return
    wait_for "the box to close" 10 window_count 1 || fail "Enter did not close the message box"

    xdotool windowactivate --sync "$main" key alt+F4
    game_ended() { ! kill -0 "$game" 2>/dev/null; }
    wait_for "the program to end" 10 game_ended ||
        fail "the program runs on after its window was closed"
    wait "$game"
    status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "closing the window ended the program with status 0"' _ "$game" "$here/../scripts/xvfb.sh"

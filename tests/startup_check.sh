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
    title="Крестики-нолики"
    fail() { echo "$*"; kill "$game" "$wm" 2>/dev/null; exit 1; }
    windows() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null || true; }
    wait_for_windows() { # until this many windows carry the title
        for _ in $(seq 100); do
            [ "$(windows | wc -l)" -eq "$1" ] && return 0
            sleep 0.1
        done
        return 1
    }

    openbox >/dev/null 2>&1 & wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    "$0" & game=$!

    wait_for_windows 1 || fail "no window titled $title"
    main=$(windows)
    has_icon() { xprop -id "$main" _NET_WM_ICON 2>/dev/null | grep -q "Icon (32 x 32)"; }
    for _ in $(seq 50); do has_icon && break; sleep 0.1; done
    has_icon || fail "the window has no icon"
    echo "the window is titled $title and shows the icon"

    # Cells 1, 8 and 7, then 9 wins the game and brings up the message box.
    xdotool mousemove --window "$main" 120 232 click 1
    for at in "56 48" "120 176" "56 176" "184 176"; do
        xdotool mousemove --window "$main" $at click 1
    done
    wait_for_windows 2 || fail "no message box captioned $title over the window"
    box=$(windows | grep -vx "$main")
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf "0x%x" "$main")" ||
        fail "the second window titled $title is not the box over the game"
    echo "the message box is captioned $title"
    xdotool windowactivate --sync "$box" key Return
    wait_for_windows 1 || fail "Enter did not close the message box"

    xdotool windowactivate --sync "$main" key alt+F4
    for _ in $(seq 100); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "the program runs on after its window was closed"
    wait "$game"; status=$?
    kill "$wm"
    [ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
    echo "closing the window ended the program with status 0"' "$game"

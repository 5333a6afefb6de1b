#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the game under a headless Weston compositor and checks, from the client's own protocol
# log, that its window becomes a titled toplevel, is configured and gets a first frame; then wins
# a game through AT-SPI and checks that the message box is a toplevel whose parent is the game's
# window, which lets the compositor place it over that window. The log names objects as
# xdg_toplevel@15 or, from libwayland 1.23 on, xdg_toplevel#15: both are read.
# Usage: wayland_check.sh GAME_BINARY APP_ID
#   KN_WAYLAND_SCREENSHOTS=DIR   also saves the screen, as window.png and box.png, in DIR
set -euo pipefail
# The game gets a session bus of its own, ended with the script.
[ -n "${KN_SESSION_BUS:-}" ] || exec env KN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
game=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/xvfb.sh
source "$here/../scripts/xvfb.sh" # for wait_for
shots=${KN_WAYLAND_SCREENSHOTS:-}
[ -z "$shots" ] || shots=$(mkdir -p "$shots" && cd "$shots" && pwd)
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
socket=krestiki-noliki-check
# Pixels are drawn; --debug lets weston-screenshooter take them.
options=(--backend=headless-backend.so --use-pixman --width=1024 --height=768 "--socket=$socket"
    --idle-time=0)
[ -z "$shots" ] || options+=(--debug)
weston "${options[@]}" >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
compositor=$!
client=
end_check() { # also under set -e: either may have ended already
    local process
    for process in $client $compositor; do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap end_check EXIT
if ! wait_for "weston's socket" 10 test -S "$XDG_RUNTIME_DIR/$socket"; then
    echo "weston did not start; it said:"
    tail -n 20 "$XDG_RUNTIME_DIR/weston.log"
    exit 1
fi
export WAYLAND_DISPLAY=$socket

log=$XDG_RUNTIME_DIR/client.log
QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=1 "$game" 2>"$log" &
client=$!

# An object in a request, either way the log writes it: object INTERFACE [ID].
object='[@#][0-9]+'
mapped() { # the steps in their order: toplevel, title, app id, configure acknowledged, a frame
    awk -v id="$id" -v object="$object" '
        $0 ~ "-> xdg_surface" object "\\.get_toplevel" && step == 0 { step = 1 }
        $0 ~ "-> xdg_toplevel" object "\\.set_title\\(\"Крестики-нолики\"\\)" && step == 1 { step = 2 }
        index($0, "set_app_id(\"" id "\")") && step == 2 { step = 3 }
        $0 ~ "-> xdg_surface" object "\\.ack_configure" && step == 3 { step = 4 }
        $0 ~ "-> wl_surface" object "\\.attach\\(wl_buffer" object && step == 4 { step = 5 }
        $0 ~ "-> wl_surface" object "\\.commit\\(\\)" && step == 5 { step = 6 }
        END { exit step == 6 ? 0 : 1 }' "$log"
}
# The toplevel that each get_toplevel request made, in order, by its number.
toplevels() {
    awk -v object="$object" '
        match($0, "-> xdg_surface" object "\\.get_toplevel\\(new id xdg_toplevel" object "\\)") {
            request = substr($0, RSTART, RLENGTH)
            gsub(/.*[@#]|\)/, "", request)
            print request
        }' "$log"
}
screenshot() {
    [ -n "$shots" ] || return 0
    # The compositor shows a frame a moment after the client has committed it.
    sleep 0.5
    (cd "$XDG_RUNTIME_DIR" && rm -f wayland-screenshot*.png && weston-screenshooter &&
        mv wayland-screenshot*.png "$shots/$1.png")
    echo "saved $shots/$1.png"
}

mapped_or_gone() { mapped || ! kill -0 "$client" 2>/dev/null; }
wait_for "the game's window to map" 20 mapped_or_gone || true
if ! mapped; then
    echo "the game's window did not map under Wayland; the client said:"
    grep -v '^\[' "$log" | head -20
    exit 1
fi
echo "the game's window mapped under Wayland, titled and with its application id"
screenshot window

/usr/bin/python3 "$here/wayland_win.py"
window=$(toplevels | head -n 1)
box_parented() {
    box=$(toplevels | sed -n 2p)
    [ -n "$box" ] && grep -qE -- "-> xdg_toplevel[@#]$box\.set_parent\(xdg_toplevel[@#]$window\)" "$log"
}
wait_for "the message box to name its parent" 5 box_parented || true
if [ -z "$box" ]; then
    echo "the message box made no toplevel of its own"
    exit 1
fi
if ! grep -qE -- "-> xdg_toplevel[@#]$box\.set_parent\(xdg_toplevel[@#]$window\)" "$log"; then
    echo "the message box's toplevel $box did not name the game's, $window, as its parent; it sent:"
    grep -E -- "-> xdg_toplevel[@#]$box\." "$log" | head -10
    exit 1
fi
echo "the message box is a child of the game's window: xdg_toplevel $box, parent $window"
screenshot box

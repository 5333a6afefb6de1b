#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the game under a headless Weston compositor and checks, from the client's own protocol
# log, that its window becomes a titled toplevel, is configured and gets a first frame.
# Usage: wayland_check.sh GAME_BINARY APP_ID
set -euo pipefail
# The game gets a session bus of its own, ended with the script.
[ -n "${KN_SESSION_BUS:-}" ] || exec env KN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
game=$1
id=$2
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
socket=krestiki-noliki-check
weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" "${client:-}" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done

log=$XDG_RUNTIME_DIR/client.log
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$game" 2>"$log" &
client=$!

mapped() { # the steps in their order: toplevel, title, app id, configure acknowledged, a frame
    awk -v id="$id" '
        /-> xdg_surface@[0-9]+\.get_toplevel/ && step == 0 { step = 1 }
        /-> xdg_toplevel@[0-9]+\.set_title\("Крестики-нолики"\)/ && step == 1 { step = 2 }
        index($0, "set_app_id(\"" id "\")") && step == 2 { step = 3 }
        /-> xdg_surface@[0-9]+\.ack_configure/ && step == 3 { step = 4 }
        /-> wl_surface@[0-9]+\.attach\(wl_buffer@/ && step == 4 { step = 5 }
        /-> wl_surface@[0-9]+\.commit\(\)/ && step == 5 { step = 6 }
        END { exit step == 6 ? 0 : 1 }' "$log"
}
for _ in $(seq 200); do
    if mapped; then
        echo "the game's window mapped under Wayland, titled and with its application id"
        exit 0
    fi
    kill -0 "$client" 2>/dev/null || break
    sleep 0.1
done
echo "the game's window did not map under Wayland; the client said:"
grep -v '^\[' "$log" | head -20
exit 1

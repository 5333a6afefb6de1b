# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that run the game on a virtual X server.

# wait_for WHAT SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds. If it
# has not after SECONDS, says that WHAT never came, and fails.
wait_for() {
    local what=$1 deadline=$((SECONDS + $2))
    shift 2
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "gave up waiting for $what" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Whether a window manager runs on the display: it names itself on the root window.
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

xvfb_ready_or_gone() { [ -s "$1" ] || ! kill -0 "$XVFB_PID" 2>/dev/null; }

# start_xvfb [WIDTHxHEIGHT] starts a virtual X server on a display that is free, waits until it
# is ready, exports DISPLAY and leaves its process id in XVFB_PID.
start_xvfb() {
    local ready log
    ready=$(mktemp)
    log=$(mktemp)
    # Xvfb writes the display's number to this descriptor once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$ready" 2>"$log" &
    # shellcheck disable=SC2034 # read by the caller
    XVFB_PID=$!
    # Done when it is ready, or when it has ended: then its own words say why.
    wait_for "Xvfb to accept clients" 10 xvfb_ready_or_gone "$ready" || true
    if [ ! -s "$ready" ]; then
        echo "Xvfb did not start:" >&2
        cat "$log" >&2
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        rm -f "$ready" "$log"
        return 1
    fi
    DISPLAY=:$(cat "$ready")
    export DISPLAY
    rm -f "$ready" "$log"
}

# start_test_display [WIDTHxHEIGHT]: a private runtime folder and a virtual X server for one
# check, both gone when the script exits.
start_test_display() {
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    start_xvfb "$@" || { rm -rf "$XDG_RUNTIME_DIR"; return 1; }
    trap end_test_display EXIT
}
end_test_display() { # also under set -e: the server may have ended already
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
}

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced. start_xvfb [WIDTHxHEIGHT] starts a virtual X server on a display that is free,
# waits until it is ready, exports DISPLAY and leaves its process id in XVFB_PID.
start_xvfb() {
    local ready log
    ready=$(mktemp)
    log=$(mktemp)
    # Xvfb writes the display's number to this descriptor once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$ready" 2>"$log" &
    # shellcheck disable=SC2034 # read by the caller
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$ready" ] || ! kill -0 "$XVFB_PID" 2>/dev/null && break
        sleep 0.1
    done
    if [ ! -s "$ready" ]; then
        echo "Xvfb did not start:" >&2
        cat "$log" >&2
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
    start_xvfb "$@"
    trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
}

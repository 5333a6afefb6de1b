#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the game under Xvfb with a real window manager, plays 1, 8, 7, 9 with the mouse and saves
# a screenshot after each step in docs/screenshots/. With SCALE=2 the game runs at twice the
# density (QT_SCALE_FACTOR) and the shots go to docs/screenshots/scale-2/.
set -euo pipefail
cd "$(dirname "$0")/.."
# One session bus for the window manager and the game, ended with the script.
[ -n "${KN_SESSION_BUS:-}" ] || exec env KN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target krestiki-noliki >/dev/null

scale=${SCALE:-1}
out=docs/screenshots
[ "$scale" = 1 ] || out=docs/screenshots/scale-$scale
mkdir -p "$out"
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
source scripts/xvfb.sh
start_xvfb 1920x1200
pids=("$XVFB_PID")
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
xfwm4 --compositor=off >/dev/null 2>&1 &
pids+=($!)
sleep 1.5
QT_SCALE_FACTOR=$scale build/app/krestiki-noliki &
pids+=($!)

window=$(xdotool search --sync --onlyvisible --name '^Крестики-нолики$' | head -n 1)
sleep 1
geometry() { # left, top, width and height of a window, or of its frame with -frame
    xwininfo "$@" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
read -r x y _ _ < <(geometry -id "$window")
frame=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')
read -r fx fy fw fh < <(geometry -id "$frame")
echo "frame at $fx,$fy, ${fw}x$fh"

shot() { # the frame of the window, a margin round it for a message box over it
    sleep 0.5
    import -window root -crop $((fw + 20))x$((fh + 20))+$((fx - 10))+$((fy - 10)) +repage \
        "$out/$1.png"
    echo "saved $out/$1.png"
}
click() { # at a point of the form, in its own pixels
    xdotool mousemove $((x + $1 * scale)) $((y + $2 * scale)) click 1
}
cell() { # centre of cell k
    click $((32 + 64 * (($1 - 1) % 3) + 24)) $((24 + 64 * (($1 - 1) / 3) + 24))
}

shot 0-start
click 120 232
shot 1-new-game
step=2
for k in 1 8 7; do
    cell "$k"
    shot "$step-after-$k"
    step=$((step + 1))
done
cell 9
shot 5-after-9-message
xdotool key Return
shot 6-score

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the game under Xvfb with a real window manager, plays 1, 8, 7, 9 with the mouse and saves
# a screenshot after each step in docs/screenshots/. With SCALE=2 the game runs at twice the
# density (QT_SCALE_FACTOR) and the shots go to docs/screenshots/scale-2/. Another language than
# Russian, named (scripts/screenshots.sh en), puts them in docs/screenshots/en/ (and en/scale-2/).
set -euo pipefail
cd "$(dirname "$0")/.."
# One session bus for the window manager and the game, ended with the script.
[ -n "${KN_SESSION_BUS:-}" ] || exec env KN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target krestiki-noliki >/dev/null

scale=${SCALE:-1}
language=${1:-ru}
out=docs/screenshots
[ "$language" = ru ] || out=$out/$language
[ "$scale" = 1 ] || out=$out/scale-$scale
mkdir -p "$out"
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
source scripts/xvfb.sh
start_xvfb 1920x1200
pids=("$XVFB_PID")
end_started() { # also under set -e: a process may have ended already
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
}
trap end_started EXIT

xfwm4 --compositor=off >/dev/null 2>&1 &
pids+=($!)
wait_for "xfwm4 to manage the screen" 20 window_manager_running
LC_ALL=C.UTF-8 LANGUAGE=$language QT_SCALE_FACTOR=$scale build/app/krestiki-noliki &
pids+=($!)
game=$!

windows() { # the game's visible windows: its own, and the message box over it
    xdotool search --onlyvisible --pid "$game" 2>/dev/null || true
}
window_count() { [ "$(windows | wc -l)" -eq "$1" ]; }
wait_for "the game's window" 20 window_count 1
window=$(windows)

geometry() { # left, top, width and height of a window, or of its frame with -frame
    xwininfo "$@" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
frame_geometry() {
    geometry -id "$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')"
}
placed() { # framed by the window manager, and neither the frame nor the window still moving
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "= " || return 1
    local before
    before="$(geometry -id "$window") $(frame_geometry)"
    sleep 0.3
    [ "$(geometry -id "$window") $(frame_geometry)" = "$before" ]
}
wait_for "the window manager to place the game's window" 20 placed
read -r x y _ _ < <(geometry -id "$window")
read -r fx fy fw fh < <(frame_geometry)
echo "frame at $fx,$fy, ${fw}x$fh"

# The frame of the window, a margin round it for a message box over it.
region=$((fw + 20))x$((fh + 20))+$((fx - 10))+$((fy - 10))
pictures=$XDG_RUNTIME_DIR/shots
mkdir "$pictures"
capture() { import -window root -crop "$region" +repage "rgb:$pictures/$1"; }
changed() { # since the last shot
    capture now
    ! cmp -s "$pictures/now" "$pictures/shown"
}
settled() { # nothing drawn in the region for a while
    capture before
    sleep 0.3
    capture now
    cmp -s "$pictures/before" "$pictures/now"
}

shot() { # once each step has drawn what it changes, and drawn it all
    [ "$1" = 0-start ] || wait_for "the game to draw $1" 20 changed
    wait_for "the screen to settle for $1" 20 settled
    import -window root -crop "$region" +repage "$out/$1.png"
    mv "$pictures/now" "$pictures/shown"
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
wait_for "the message box over the game" 20 window_count 2
shot 5-after-9-message
xdotool key Return
wait_for "the message box to close" 20 window_count 1
shot 6-score

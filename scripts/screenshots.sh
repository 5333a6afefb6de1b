#!/usr/bin/env bash
# Starts the game under Xvfb with a real window manager, plays 1, 8, 7, 9 with the mouse and saves
# a screenshot after each step in docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target krestiki-noliki >/dev/null

out=docs/screenshots
mkdir -p "$out"
export DISPLAY=:${SCREENSHOT_DISPLAY:-91}
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
sleep 1
dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 &
pids+=($!)
sleep 1.5
build/app/krestiki-noliki &
pids+=($!)

window=$(xdotool search --sync --onlyvisible --name '^Крестики-нолики$' | head -n 1)
sleep 1
read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')

shot() { # the frame of the window (and of a message box over it)
    sleep 0.5
    import -window root -crop 431x319+294+147 "$out/$1.png"
    echo "saved $out/$1.png"
}
click() {
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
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

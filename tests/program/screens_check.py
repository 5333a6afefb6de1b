#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game on virtual X servers too small for its designed place, the scenario's small
screens, each at the scale the game runs at there, under a window manager, and watches its frame
from outside: the whole frame, title bar and its buttons, inside the screen, at the outer
rectangle the scenario gives, in the screen's pixels; mapped there at once, and neither moved nor
resized after. At twice the density a frame of an odd number of screen pixels cannot follow the
form's pixels: each edge may stand a form pixel off, never past the screen's edge.

Usage: screens_check.py GAME_BINARY WINDOW_MANAGER
  WINDOW_MANAGER is openbox or xfwm4
"""
import json
import os
import sys
import time

try:
    from Xlib import X, Xatom
except ImportError:
    sys.exit("screens_check.py: python-xlib is missing: it comes with the Debian package "
             "python3-xlib (apt-get install python3-xlib)")

from findings import Failed, Verdicts, main
from frame_check import SETTLE, next_events, watched_screen
from harness import FIRST_SHOW_LOG, Session, first_show
from scenario import TESTS

# Whether each window manager maps the frame where the program asks on a screen it would fill:
# xfwm4 4.18 leaves 5 pixels round it, and shrinks it for them.
AS_ASKED_ON_A_FULL_SCREEN = {"openbox": True, "xfwm4": False}


def small_screens():
    with open(os.path.join(TESTS, "scenario.json"), encoding="utf-8") as file:
        return json.load(file)["small screens"]["cases"]


def edges(rect):
    left, top, width, height = rect
    return left, top, left + width, top + height


def frames(x, root, session, game, scale):
    """The outer rectangles of the game's frame, as the window manager tells its widths and the
    X server its client's place: at its map, then each other one, until SETTLE seconds after
    the last change."""
    extents = x.intern_atom("_NET_FRAME_EXTENTS")
    process = session.start("game", [game], env=dict(FIRST_SHOW_LOG, QT_SCALE_FACTOR=str(scale)))
    try:
        client = frame = None
        rects = []
        end = time.monotonic() + 10
        deadline = end
        for event in next_events(x, lambda: deadline):
            if process.poll() is not None:
                raise Failed(f"the game ended with code {process.returncode}")
            if event.type == X.ReparentNotify and frame is None and event.parent != root:
                client, frame = event.window, event.parent.id
                client.change_attributes(event_mask=X.PropertyChangeMask)
            if frame is None or getattr(event, "window", None) is None or \
                    event.window.id not in (frame, client.id):
                continue
            if event.type == X.MapNotify and event.window.id == frame or \
                    rects and event.type in (X.ConfigureNotify, X.PropertyNotify):
                told = client.get_full_property(extents, Xatom.CARDINAL)
                if told is None or len(told.value) != 4:
                    continue
                left, right, top, bottom = told.value
                geometry = client.get_geometry()
                origin = client.translate_coords(root, 0, 0)
                rect = (-origin.x - left, -origin.y - top, geometry.width + left + right,
                        geometry.height + top + bottom)
                if not rects or rect != rects[-1]:
                    rects.append(rect)
                    deadline = min(end, time.monotonic() + SETTLE)
        if not rects:
            raise Failed("the window manager mapped no frame for the game in 10 s")
        return rects
    finally:
        session.stop(process)


def check():
    if len(sys.argv) != 3 or sys.argv[2] not in AS_ASKED_ON_A_FULL_SCREEN:
        sys.exit(__doc__)
    game, manager = os.path.abspath(sys.argv[1]), sys.argv[2]
    verdicts = Verdicts()
    for case in small_screens():
        (width, height), scale = case["screen"], case["scale"]
        with Session() as session:
            # xfwm4 reads its settings from xfconfd, which the session bus starts.
            x = watched_screen(session, manager, size=f"{width}x{height}", bus=True)
            rects = frames(x, x.screen().root, session, game, scale)
            x.close()
            wanted = [number * scale for number in case["outer"]]
            got = rects[-1]
            shown = " then ".join(f"{w}x{h} at {left},{top}" for left, top, w, h in rects)
            inside = got[0] >= 0 and got[1] >= 0 and got[0] + got[2] <= width and \
                got[1] + got[3] <= height
            # A form pixel of rounding at a higher density; none at the usual one.
            near = scale if scale > 1 else 0
            close = all(abs(a - b) <= near for a, b in zip(edges(got), edges(wanted)))
            full = wanted[2:] == [width, height]
            if full and not AS_ASKED_ON_A_FULL_SCREEN[manager]:
                close = all(a >= b - near for a, b in zip(edges(got)[:2], edges(wanted)[:2])) and \
                    all(a <= b + near for a, b in zip(edges(got)[2:], edges(wanted)[2:]))
            verdicts.expect(inside and close and len(rects) == 1,
                            f"on {width}x{height} at scale {scale} the frame is {shown}, wanted "
                            f"{wanted[2]}x{wanted[3]} at {wanted[0]},{wanted[1]} from its map on, "
                            f"inside the screen; the first show: {first_show(session, 'game')}")
    return verdicts


if __name__ == "__main__":
    sys.exit(main(check))

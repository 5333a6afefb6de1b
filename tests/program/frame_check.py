#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game on a virtual X server under openbox, at the usual density and at twice it,
and watches its frame from outside: the window is mapped at once at its final outer size, as the
scenario has it in form pixels, and is never resized after it is mapped, so that its first frame
is its last size. At twice the density a frame of an odd number of screen pixels leaves the form a
pixel over. Then, under early_answer_wm.py, which tells no frame before the map and the frame's
widths after it, as mutter 48 does, the window takes the room inside that frame, and grows
where the frame is too tall to leave the controls their room.

Usage: frame_check.py GAME_BINARY
"""
import os
import select
import sys
import time

try:
    from Xlib import X, display
except ImportError:
    sys.exit("frame_check.py: python-xlib is missing: it comes with the Debian package "
             "python3-xlib (apt-get install python3-xlib)")

import early_answer_wm
from findings import Failed, Verdicts, main
from harness import FIRST_SHOW_LOG, Session, first_show
from scenario import Scenario

SETTLE = 1.0  # seconds after the map in which a late resize would show


def next_events(x, until):
    """The X events that come before the time that until() names, asked anew after each."""
    while True:
        while x.pending_events():
            yield x.next_event()
        left = until() - time.monotonic()
        if left <= 0 or not select.select([x.fileno()], [], [], left)[0]:
            return


def frame_sizes(x, root, session, game, scale):
    """The sizes of the game's frame, as the window manager gives them: at its map, then each
    later one, until SETTLE seconds after its map."""
    process = session.start(f"game-at-{scale}", [game],
                            env=dict(FIRST_SHOW_LOG, QT_SCALE_FACTOR=str(scale)))
    try:
        frame = None
        size_of = {}  # the root's children, as their creation and configures tell
        sizes = []
        deadline = time.monotonic() + 10
        for event in next_events(x, lambda: deadline):
            if process.poll() is not None:
                raise Failed(f"the game ended with code {process.returncode}")
            # Every event of the frame, a child of the root, reaches the root's listeners.
            if event.type in (X.CreateNotify, X.ConfigureNotify):
                size_of[event.window.id] = (event.width, event.height)
            if event.type == X.ReparentNotify and frame is None and event.parent != root:
                frame = event.parent.id
            elif frame is not None and getattr(event, "window", None) is not None and \
                    event.window.id == frame:
                if event.type == X.MapNotify and not sizes:
                    sizes.append(size_of[frame])
                    deadline = min(deadline, time.monotonic() + SETTLE)
                elif event.type == X.ConfigureNotify and sizes and size_of[frame] != sizes[-1]:
                    sizes.append(size_of[frame])
        if not sizes:
            raise Failed("the window manager mapped no frame for the game in 10 s")
        return sizes
    finally:
        session.stop(process)


def client_size_after_map(x, session, game):
    """The size of the game's window once it has kept it for SETTLE seconds after its map,
    under a window manager that does not reparent it."""
    process = session.start("game-told-late", [game], env=FIRST_SHOW_LOG)
    try:
        window = None
        end = time.monotonic() + 10
        deadline = end
        for event in next_events(x, lambda: deadline):
            if process.poll() is not None:
                raise Failed(f"the game ended with code {process.returncode}")
            if event.type == X.MapNotify and window is None:
                window = event.window
            # A resize on a busy machine may come late: the wait starts anew after each.
            if window is not None and event.type in (X.MapNotify, X.ConfigureNotify) and \
                    event.window.id == window.id:
                deadline = min(end, time.monotonic() + SETTLE)
        if window is None:
            raise Failed("the game's window was not mapped in 10 s")
        geometry = window.get_geometry()
        return geometry.width, geometry.height
    finally:
        session.stop(process)


def watched_screen(session, manager, *options, size=None, bus=False):
    """A connection to the session's new X server, of size, managed by manager, that hears of
    every window on the screen; with a session bus where bus is true."""
    session.x_server(*([size] if size else []))
    if bus:
        session.session_bus()
    x = display.Display(session.env["DISPLAY"])
    session.window_manager(manager, *options)
    x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    return x


def check():
    game = os.path.abspath(sys.argv[1])
    scenario = Scenario()
    outer = scenario.layout["outer size"]
    verdicts = Verdicts()
    with Session() as session:
        x = watched_screen(session, "openbox")
        root = x.screen().root
        for scale in (1, 2):
            sizes = frame_sizes(x, root, session, game, scale)
            wanted = (outer[0] * scale, outer[1] * scale)
            shown = " then ".join(f"{w}x{h}" for w, h in sizes)
            close = all(0 <= got - want < scale for got, want in zip(sizes[0], wanted))
            verdicts.expect(len(sizes) == 1 and close,
                            f"at scale {scale} the frame is {shown} from its map on, wanted "
                            f"{wanted[0]}x{wanted[1]} throughout; the first show: "
                            f"{first_show(session, f'game-at-{scale}')}")
        x.close()
    # The room the controls take, which a frame too tall for the outer size leaves them still.
    room = scenario.controls_room()
    for frame in (early_answer_wm.MUTTER, [0, 0, 80, 0]):
        with Session() as session:
            x = watched_screen(session, "early answer", *map(str, frame))
            size = client_size_after_map(x, session, game)
            wanted = (max(outer[0] - frame[0] - frame[1], room[0]),
                      max(outer[1] - frame[2] - frame[3], room[1]))
            verdicts.expect(size == wanted,
                            f"told the frame {frame} only after the map, the window is "
                            f"{size[0]}x{size[1]}, wanted {wanted[0]}x{wanted[1]}; the first "
                            f"show: {first_show(session, 'game-told-late')}")
            x.close()
    return verdicts


if __name__ == "__main__":
    sys.exit(main(check))

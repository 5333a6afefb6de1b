#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game on the X server of DISPLAY under openbox, at the usual density and at twice
it, and watches its frame from outside: the window is mapped at once at its final outer size,
411 by 299 form pixels, and is never resized after it is mapped, so that its first frame is its
last size. At twice the density a frame of an odd number of screen pixels leaves the form a
pixel over.

Usage: frame_check.py GAME_BINARY
"""
import os
import select
import subprocess
import sys
import time

try:
    from Xlib import X, Xatom, display
except ImportError:
    sys.exit("frame_check.py: python-xlib is missing: it comes with the Debian package "
             "python3-xlib (apt-get install python3-xlib)")

OUTER = (411, 299)
SETTLE = 1.0  # seconds after the map in which a late resize would show


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def next_events(x, until):
    """The X events that come before the time that until() names, asked anew after each."""
    while True:
        while x.pending_events():
            yield x.next_event()
        left = until() - time.monotonic()
        if left <= 0 or not select.select([x.fileno()], [], [], left)[0]:
            return


def frame_sizes(x, root, game, env):
    """The sizes of the game's frame, as the window manager gives them: at its map, then each
    later one, until SETTLE seconds after its map."""
    process = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL)
    try:
        frame = None
        size_of = {}  # the root's children, as their creation and configures tell
        sizes = []
        deadline = time.monotonic() + 10
        for event in next_events(x, lambda: deadline):
            if process.poll() is not None:
                sys.exit(f"frame_check.py: the game ended with code {process.returncode}")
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
            sys.exit("frame_check.py: the window manager mapped no frame for the game in 10 s")
        return sizes
    finally:
        stop(process)


def main():
    game = os.path.abspath(sys.argv[1])
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("QT_", "WAYLAND_"))}
    env.update(QT_QPA_PLATFORM="xcb")
    x = display.Display()
    root = x.screen().root
    check = x.intern_atom("_NET_SUPPORTING_WM_CHECK")
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    failed = False
    try:
        for _ in range(100):
            if root.get_full_property(check, Xatom.WINDOW) is not None:
                break
            time.sleep(0.1)
        else:
            sys.exit("frame_check.py: openbox did not start in 10 s")
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        x.sync()
        for scale in (1, 2):
            sizes = frame_sizes(x, root, game, dict(env, QT_SCALE_FACTOR=str(scale)))
            wanted = (OUTER[0] * scale, OUTER[1] * scale)
            shown = " then ".join(f"{w}x{h}" for w, h in sizes)
            close = all(0 <= got - want < scale for got, want in zip(sizes[0], wanted))
            verdict = "ok" if len(sizes) == 1 and close else "FAILED"
            failed |= verdict != "ok"
            print(f"{verdict}: at scale {scale} the frame is {shown} from its map on, wanted "
                  f"{wanted[0]}x{wanted[1]} throughout")
    finally:
        stop(manager)
    return 1 if failed else 0

if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A window manager that draws no frame and answers a request for a frame's widths before it
knows them, as mutter 48 under X11 does: 0,0,0,0 before the map, then 0,0,39,0 (left, right,
top, bottom) once the window is mapped, or the widths named. For frame_check.py, on the X
server of DISPLAY; ends when it is terminated.

Usage: early_answer_wm.py [LEFT RIGHT TOP BOTTOM]"""
import signal
import sys

from Xlib import X, Xatom, display

MUTTER = [0, 0, 39, 0]


def main():
    later = [int(width) for width in sys.argv[1:]] or MUTTER
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    x = display.Display()
    root = x.screen().root
    atom = x.intern_atom
    root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
    for window in (root, check):
        window.change_property(atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32, [check.id])
    root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                         [atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS")])
    x.sync()
    extents = atom("_NET_FRAME_EXTENTS")
    request = atom("_NET_REQUEST_FRAME_EXTENTS")
    while True:
        event = x.next_event()
        if event.type == X.ClientMessage and event.client_type == request:
            event.window.change_property(extents, Xatom.CARDINAL, 32, [0, 0, 0, 0])
        elif event.type == X.MapRequest:
            event.window.map()
            event.window.change_property(extents, Xatom.CARDINAL, 32, later)
        elif event.type == X.ConfigureRequest:
            event.window.configure(x=event.x, y=event.y, width=event.width, height=event.height)
        x.flush()


if __name__ == "__main__":
    main()

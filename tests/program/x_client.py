# SPDX-License-Identifier: MIT
"""The X server as the checks speak to it themselves, through python-xlib: the game's windows,
a window manager's answer, the pixels of the screen."""
import time

from findings import Failed, wait_for


def python_xlib():
    """The X client library of the checks that speak to the X server themselves."""
    try:
        import Xlib.display
        import Xlib.protocol.event
        import Xlib.X
        import Xlib.Xatom
    except ImportError:
        raise Failed("python-xlib is missing: it comes with the Debian package python3-xlib "
                     "(apt-get install python3-xlib)") from None
    return Xlib


def windows_of(x, pid, title=None, instance=None):
    """The viewable windows of the process pid, titled title and of the class instance where
    they are given, anywhere in the tree of the X server that the python-xlib display x speaks
    to: mutter 48 names the frames it draws after their windows."""
    Xlib = python_xlib()
    name_atom, utf8 = x.intern_atom("_NET_WM_NAME"), x.intern_atom("UTF8_STRING")
    pid_atom = x.intern_atom("_NET_WM_PID")
    found, stack = [], [x.screen().root]
    while stack:
        window = stack.pop()
        try:
            owner = window.get_full_property(pid_atom, Xlib.Xatom.CARDINAL)
            name = window.get_full_property(name_atom, utf8) if title is not None else None
            kind = window.get_wm_class() if instance is not None else None
            stack.extend(window.query_tree().children)
            if owner is not None and list(owner.value) == [pid] and \
                    (title is None or
                     name is not None and name.value.decode(errors="replace") == title) and \
                    (instance is None or kind is not None and kind[0] == instance) and \
                    window.get_attributes().map_state == Xlib.X.IsViewable:
                found.append(window)
        except Exception:  # gone meanwhile
            continue
    return found


def await_frame_answer(display, name, process):
    """Returns once the window manager, if it offers to tell a frame's widths before the map,
    has told them for a window of its own. One that has named itself on the root may still be
    starting, for as long as a cold font cache takes to fill, and drops the requests that come
    meanwhile (openbox): the request is sent again each half second."""
    Xlib = python_xlib()
    X, Xatom, event = Xlib.X, Xlib.Xatom, Xlib.protocol.event
    x = Xlib.display.Display(display)
    try:
        root = x.screen().root
        request = x.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
        supported = root.get_full_property(x.intern_atom("_NET_SUPPORTED"), Xatom.ATOM)
        if supported is None or request not in supported.value:
            return
        probe = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        extents = x.intern_atom("_NET_FRAME_EXTENTS")
        asked = [float("-inf")]

        def told():
            if probe.get_full_property(extents, Xatom.CARDINAL) is not None:
                return True
            if time.monotonic() - asked[0] >= 0.5:
                root.send_event(event.ClientMessage(window=probe, client_type=request,
                                                    data=(32, [0] * 5)),
                                event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
                x.flush()
                asked[0] = time.monotonic()
            return False
        wait_for(f"{name} to tell a frame's widths", told, timeout=30, process=process)
    finally:
        x.close()


def x_screenshot(display, area=None):
    """The root window of an X server, or the area (x, y, width, height) of it that is on the
    screen: its width, height and rows of RGB bytes."""
    Xlib = python_xlib()
    X = Xlib.X
    x = Xlib.display.Display(display)
    try:
        screen = x.screen()
        left, top, width, height = area or (0, 0, screen.width_in_pixels,
                                            screen.height_in_pixels)
        left, top = max(left, 0), max(top, 0)
        width = min(width, screen.width_in_pixels - left)
        height = min(height, screen.height_in_pixels - top)
        data = screen.root.get_image(left, top, width, height, X.ZPixmap, 0xffffffff).data
    finally:
        x.close()
    rows = []
    for y in range(height):
        line = data[y * width * 4:(y + 1) * width * 4]  # B, G, R and a pad byte
        rgb = bytearray(width * 3)
        for to, at in enumerate((2, 1, 0)):
            rgb[to::3] = line[at::4]
        rows.append(bytes(rgb))
    return width, height, rows

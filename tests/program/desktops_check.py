#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game at its first show under one desktop's own window manager or compositor,
headless, and checks from outside what a person meets: the outer size, as the scenario has it,
where the frame's widths are known; under a compositor that draws the frame, where they are not,
the scenario's client area; every control whole inside the client area, no scroll bar, and no
blank band wider than the form's margins. Then it wins the scenario's game through AT-SPI and
checks the message box: its title drawn no narrower than the window's, and over the window
where the program places it, or named the window's child where the compositor does. The sizes
come from X properties, or from the client's Wayland protocol log (its window geometry, which
leaves out an invisible shadow); the controls' from AT-SPI; the titles' from pixels, where
nothing else tells.

Usage: desktops_check.py GAME_BINARY DESKTOP
       desktops_check.py --list    the desktops, one a line
  DESKTOP is one of those that --list prints
  KN_DESKTOP_SCREENSHOTS=DIR  also saves window and box as RELEASE-DESKTOP-window.png and
                              RELEASE-DESKTOP-box.png in DIR, where the desktop lets them be
                              taken (under X11, weston and KWin, and under GNOME's
                              shell in mutter's stead)
"""
import os
import shutil
import sys
import zlib

from findings import Failed, Verdicts, main, wait_for, wait_for_steady
from harness import FIRST_SHOW_LOG, SCREENSHOTS, Session, first_show
from png import png_rows
from scenario import Scenario
from wayland_log import ProtocolLog
from x_client import windows_of, x_screenshot

GNOME = {"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_DESKTOP": "gnome"}
KDE = {"XDG_CURRENT_DESKTOP": "KDE", "XDG_SESSION_DESKTOP": "KDE", "KDE_FULL_SESSION": "true"}
# Each desktop: its display server, the harness's name for its manager, what its session tells
# the programs it starts.
DESKTOPS = {
    "openbox": ("x11", "openbox", {}),
    "xfwm4": ("x11", "xfwm4", {"XDG_CURRENT_DESKTOP": "XFCE"}),
    "mutter-x11": ("x11", "mutter", GNOME),
    "kwin-x11": ("x11", "kwin_x11", KDE),
    "weston": ("wayland", "weston", {}),
    "mutter-wayland": ("wayland", "mutter", GNOME),
    "kwin-wayland": ("wayland", "kwin_wayland", KDE),
}
# The X11 window managers that compose the screen as well.
COMPOSITING = ("mutter", "kwin_x11")
# Where screenshots are asked for and the desktop's manager takes none, the one that does in
# its stead: GNOME's shell, mutter with the shell in it, too heavy to install for every run.
SHOOTS_INSTEAD = {"mutter": "gnome-shell"}
XSETTINGS = "/usr/libexec/gsd-xsettings"
SHOTS = os.environ.get("KN_DESKTOP_SCREENSHOTS")


def release():
    with open("/etc/os-release", encoding="utf-8") as release_file:
        fields = dict(line.rstrip("\n").split("=", 1) for line in release_file if "=" in line)
    return fields.get("VERSION_CODENAME", "debian")


def shot_path(desktop, what):
    os.makedirs(SHOTS, exist_ok=True)
    return os.path.join(SHOTS, f"{release()}-{desktop}-{what}.png")


# What AT-SPI tells -----------------------------------------------------------------------------

def controls(window):
    """The game's controls that show, each as its name, role and rectangle on the screen, once
    they hold still: the program learns where its window is a moment after the window manager
    has put it there."""
    import pyatspi
    from atspi_driver import descendants

    def shown():
        return [(node.name or node.getRoleName(), node.getRole(), extents(node))
                for node in descendants(window)
                if node.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_SCROLL_PANE,
                                          pyatspi.ROLE_VIEWPORT)
                and node.getState().contains(pyatspi.STATE_SHOWING)]
    return wait_for_steady("the controls' places on the accessibility bus", shown, apart=0.25,
                           reads=3)


def extents(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def check_client(verdicts, scenario, window, client):
    """Every control whole inside the client area (x, y, width, height), no scroll bar, and no
    blank band right of or below them wider than the form's margins."""
    import pyatspi
    x, y, w, h = client
    shown = controls(window)
    outside = [f"{name} {r}" for name, _, r in shown
               if r[0] < x or r[1] < y or r[0] + r[2] > x + w or r[1] + r[3] > y + h]
    verdicts.expect(shown and not outside, f"{len(shown)} controls inside the client area "
                    f"{client}" + (f", but not {', '.join(outside)}" if outside else ""))
    bars = [name for name, role, _ in shown if role == pyatspi.ROLE_SCROLL_BAR]
    verdicts.expect(not bars, "no scroll bar" if not bars else f"{len(bars)} scroll bars show")
    if shown:
        right = x + w - max(r[0] + r[2] for _, _, r in shown)
        bottom = y + h - max(r[1] + r[3] for _, _, r in shown)
        most = scenario.layout["blank room at most"]
        verdicts.expect(right <= most[0] and bottom <= most[1],
                        f"blank band {right} px right of the controls, {bottom} px below them")


# Pixels, where nothing else tells --------------------------------------------------------------

def title_width(rows):
    """The width of the widest run of drawn columns in a title bar, given as rows of pixels, with
    gaps of up to 6 pixels: the title's, beside the narrower icon and buttons. A pixel is drawn
    where it stands out from the colour most of its row has."""
    if not rows:
        return 0
    drawn = [False] * len(rows[0])
    for pixels in rows:
        background = max(set(pixels), key=pixels.count)
        for i, pixel in enumerate(pixels):
            if sum(abs(a - b) for a, b in zip(pixel, background)) > 96:
                drawn[i] = True
    widest, start, gap = 0, None, 0
    for i, ink in enumerate(drawn + [False] * 7):
        if ink:
            start = i if start is None else start
            gap = 0
            widest = max(widest, i - start + 1)
        elif start is not None:
            gap += 1
            if gap > 6:
                start = None
    return widest


def drawn_title_width(what, title_bar):
    """The width of the title in the rows that title_bar() reads, once they show one and hold
    still for a few frames."""
    def drawn():
        rows = title_bar()
        width = title_width(rows)
        return (width, zlib.crc32(repr(rows).encode())) if width else None
    return wait_for_steady(f"{what} to be drawn", drawn)[0]


def found_frame(rows, width, window=None):
    """Where a window's frame is on a screenshot: the topmost row that holds a run of one colour
    as wide as the window, give or take its rounded corners; that row, the frame's left and the
    run's colour. window: for a box's frame, the rows of the screenshot of its window alone and
    the frame found there. The box's frame has the colour its window's has, where a shadow over
    the window leaves runs of other colours as wide; a run as wide in the window's title bar,
    between its buttons, is there before the box. A run of the colour of the screen's corner is
    the backdrop's or a panel's."""
    corner = rows[0][0]
    for y, pixels in enumerate(rows):
        run = 1
        for i in range(1, len(pixels)):
            run = run + 1 if pixels[i] == pixels[i - 1] else 1
            if width - 8 <= run and (i + 1 == len(pixels) or pixels[i + 1] != pixels[i]):
                if run > width or pixels[i] == corner:
                    continue
                if window is not None:
                    before, (_, _, colour) = window
                    start = i + 1 - run
                    if pixels[i] != colour or before[y][start:i + 1] == pixels[start:i + 1]:
                        continue
                return y, i + 1 - run - (width - run) // 2, pixels[i]
    return None


def frame_top(rows, frame, width, client_height):
    """How far below the top row of the window's frame its client starts, where the compositor
    draws the frame and tells nothing of it: the window alone on the screen, its frame ends at
    the last row that is not all the screen's backdrop, a border below its client."""
    y, left, _ = frame
    backdrop = rows[0][0]
    bottom = max(row for row in range(y, len(rows))
                 if any(pixel != backdrop for pixel in rows[row][max(left, 0):left + width]))
    return bottom - client_height - y


def title_bar(rows, frame, width, top):
    """The rows of a window's title bar on a screenshot, inside its frame's edges, where top is
    how far below the frame's top row the client starts."""
    y, left, _ = frame
    return [r[max(left, 0):left + width] for r in rows[y + 2:y + top - 2]]


# X11 -------------------------------------------------------------------------------------------

class X11:
    """The game's windows as the X server and the window manager tell them."""

    def __init__(self, session):
        from Xlib import X, Xatom, display
        self.X, self.Xatom = X, Xatom
        self.session = session
        self.x = display.Display(session.env["DISPLAY"])
        self.pid = None  # the game's, once it runs

    def atom(self, name):
        return self.x.intern_atom(name)

    def windows(self, title):
        return windows_of(self.x, self.pid, title)

    def placed(self, window):
        """The window's client rectangle on the root and its frame's widths (left, right, top,
        bottom), once the window manager has set them; None before."""
        told = window.get_full_property(self.atom("_NET_FRAME_EXTENTS"), self.Xatom.CARDINAL)
        if told is None or len(told.value) != 4:
            return None
        geometry = window.get_geometry()
        origin = window.translate_coords(self.x.screen().root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height), tuple(told.value)

    def settled(self, window):
        """The client rectangle and the frame, with the outer rectangle, once they have not
        changed for half a second."""
        try:
            (x, y, w, h), (left, right, top, bottom) = wait_for_steady(
                "the window manager to place the window and leave it",
                lambda: self.placed(window), apart=0.5, reads=2, timeout=20)
        except Failed as failure:
            state = window.get_full_property(self.atom("WM_STATE"), 0)
            raise Failed(f"{failure}; WM_STATE {state.value.tolist() if state else None}") \
                from None
        outer = (x - left, y - top, w + left + right, h + top + bottom)
        return (x, y, w, h), (left, right, top, bottom), outer

    def maximise(self, window):
        allowed = window.get_full_property(self.atom("_NET_WM_ALLOWED_ACTIONS"),
                                           self.Xatom.ATOM)
        if allowed is None:
            return "not told"
        names = {self.x.get_atom_name(a) for a in allowed.value}
        return "allowed" if "_NET_WM_ACTION_MAXIMIZE_HORZ" in names else "not allowed"

    def title_bar(self, outer, top):
        """The rows of pixels of a frame's title bar, inside its top and bottom edges."""
        left, y, width, _ = outer
        _, _, rows = x_screenshot(self.session.env["DISPLAY"],
                                  (left, y + 2, width, max(top - 4, 1)))
        return [[tuple(row[i:i + 3]) for i in range(0, len(row), 3)] for row in rows]

    def active(self, window):
        told = self.x.screen().root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"),
                                                      self.Xatom.WINDOW)
        return told is not None and list(told.value[:1]) == [window.id]

    def activate(self, window):
        """Asks the window manager to make the window active, as a taskbar does for a click."""
        from Xlib.protocol import event
        root = self.x.screen().root
        root.send_event(event.ClientMessage(window=window, client_type=self.atom(
            "_NET_ACTIVE_WINDOW"), data=(32, [2, self.X.CurrentTime, 0, 0, 0])),
            event_mask=self.X.SubstructureRedirectMask | self.X.SubstructureNotifyMask)
        self.x.flush()

    def drawn_title(self, whose, window, outer, top):
        """The width of the window's title as drawn in its frame's title bar, active, once the
        window manager has drawn it there: an inactive title is drawn fainter, mutter draws its
        frames on its own time, and KWin may draw one twice. A window that a new session's
        window manager leaves inactive (xfwm4 does, now and then, with no input yet to go by)
        is made active as a person would, from the taskbar."""
        try:
            wait_for(f"the window manager to make {whose} window active",
                     lambda: self.active(window), timeout=5)
        except Failed:
            self.activate(window)
            wait_for(f"the window manager to make {whose} window active when asked",
                     lambda: self.active(window), timeout=15)
        return drawn_title_width(f"{whose} title", lambda: self.title_bar(outer, top))

    def screenshot(self, desktop, what, rect):
        if not SHOTS:
            return
        x, y, w, h = rect
        path = shot_path(desktop, what)
        self.session.screenshot(path, (x - 20, y - 20, w + 40, h + 40))
        print(f"  saved {path}")


def run_x11(session, scenario, desktop, game):
    _, manager, desktop_env = DESKTOPS[desktop]
    session.env.update(desktop_env)
    session.x_server()
    session.session_bus(services=["org.a11y.Bus"])
    session.accessibility_bus()
    session.window_manager(manager)
    x11 = X11(session)
    if manager == "mutter":
        # As in a GNOME session, the desktop's settings reach every program, the window
        # manager's frames among them (mutter 48 draws them in a GTK process of its own).
        settings = session.start("gsd-xsettings", [XSETTINGS])
        owner = x11.atom("_XSETTINGS_S0")
        wait_for("gsd-xsettings to own the settings",
                 lambda: x11.x.get_selection_owner(owner) != x11.X.NONE, process=settings)
    if manager in COMPOSITING:
        # Composing the screen a moment after it manages it; frames are drawn from then on.
        composer = x11.atom("_NET_WM_CM_S0")
        wait_for(f"{manager} to compose the screen",
                 lambda: x11.x.get_selection_owner(composer) != x11.X.NONE,
                 process=session.manager)
    process = session.start("game", [game], env=FIRST_SHOW_LOG)
    x11.pid = process.pid
    window = wait_for("the game's window", lambda: next(iter(x11.windows(scenario.title)), None),
                      timeout=20, process=process)
    (cx, cy, cw, ch), (left, right, top, bottom), outer = x11.settled(window)
    verdicts = Verdicts()
    print(f"{desktop}: the window manager draws the frame, {left},{right},{top},{bottom} wide")
    print(f"  the first show: {first_show(session, 'game')}")
    wanted = tuple(scenario.layout["outer size"])
    verdicts.expect(outer[2:] == wanted, f"outer size {outer[2]}x{outer[3]}, wanted "
                    f"{wanted[0]}x{wanted[1]}; client {cw}x{ch}")
    session.join()
    from atspi_driver import game_window, win
    app, accessible = wait_for("the game on the accessibility bus",
                               lambda: game_window(scenario.heard_title), timeout=20, process=process)
    check_client(verdicts, scenario, accessible, (cx, cy, cw, ch))
    print(f"  maximise: {x11.maximise(window)} by the window manager")
    title = x11.drawn_title("the game's", window, outer, top)
    x11.screenshot(desktop, "window", outer)
    win(scenario, app, accessible)
    boxes = wait_for("the message box's window", lambda: [w for w in x11.windows(scenario.title)
                                                          if w != window], process=process)
    _, (_, _, box_top, _), box_outer = x11.settled(boxes[0])
    # The window has room for the whole title: the box's shows no narrower.
    box_title = x11.drawn_title("the box's", boxes[0], box_outer, box_top)
    verdicts.expect(title > 0 and box_title >= title - 2,
                    f"the box's title {box_title} px wide as drawn, the window's {title} px")
    centre = (box_outer[0] + box_outer[2] // 2, box_outer[1] + box_outer[3] // 2)
    verdicts.expect(outer[0] <= centre[0] < outer[0] + outer[2] and
                    outer[1] <= centre[1] < outer[1] + outer[3],
                    f"the box {box_outer[2]}x{box_outer[3]} at {box_outer[0]},{box_outer[1]} "
                    f"stands over the window at {outer[0]},{outer[1]}")
    left_top = (min(outer[0], box_outer[0]), min(outer[1], box_outer[1]))
    both = left_top + (max(outer[0] + outer[2], box_outer[0] + box_outer[2]) - left_top[0],
                       max(outer[1] + outer[3], box_outer[1] + box_outer[3]) - left_top[1])
    x11.screenshot(desktop, "box", both)
    x11.x.close()
    return verdicts


# Wayland ---------------------------------------------------------------------------------------

def run_wayland(session, scenario, desktop, game):
    _, compositor, desktop_env = DESKTOPS[desktop]
    if SHOTS:
        compositor = SHOOTS_INSTEAD.get(compositor, compositor)
    session.session_bus(services=["org.a11y.Bus"])
    session.accessibility_bus()
    session.compositor(compositor)
    # The desktop's variables are the client's alone, as a session gives them to its programs.
    session.env.update(desktop_env)
    process = session.start("game", [game], env=dict(FIRST_SHOW_LOG, WAYLAND_DEBUG="1"))
    log = ProtocolLog(session.path("game.log"))
    wait_for("the game's window geometry in its protocol log",
             lambda: log.toplevels() and log.geometries(0), timeout=20, process=process)
    session.join()
    from atspi_driver import game_window, win
    app, accessible = wait_for("the game on the accessibility bus",
                               lambda: game_window(scenario.heard_title), timeout=20, process=process)
    # Held for a second: long enough for a late change of the geometry to show.
    geometries, client = wait_for_steady(
        "the window's geometry, and its place on the accessibility bus",
        lambda: (log.geometries(0), extents(accessible)), apart=0.5, reads=3, process=process)
    verdicts = Verdicts()
    _, _, width, height = geometries[-1]
    if log.compositor_draws_frame():
        wanted = tuple(scenario.layout["client size where the frame is not told"])
        print(f"{desktop}: the compositor draws the frame; its widths are not told")
        verdicts.expect(client[2:] == wanted, f"client {client[2]}x{client[3]}, wanted "
                        f"{wanted[0]}x{wanted[1]}")
    else:
        wanted = tuple(scenario.layout["outer size"])
        print(f"{desktop}: Qt's decoration draws the frame; window geometries {geometries}, "
              f"client {client[2]}x{client[3]}")
        verdicts.expect((width, height) == wanted and len(set(geometries)) == 1,
                        f"outer size {width}x{height} from the first, wanted "
                        f"{wanted[0]}x{wanted[1]}")
    print(f"  the first show: {first_show(session, 'game')}")
    check_client(verdicts, scenario, accessible, client)
    shown = session.compositor_name in SCREENSHOTS
    if shown:
        def window_frame(rows):
            found = found_frame(rows, width)
            if not found:
                return None
            if log.compositor_draws_frame():
                top = frame_top(rows, found, width, client[3])
            else:
                top = height - client[3] - 3  # about the title bar's height, less a border
            return (found, top) if title_width(title_bar(rows, found, width, top)) else None
        shot, (frame, top) = drawn_screen(session, desktop, "window", window_frame)
    win(scenario, app, accessible)
    wait_for("the message box's toplevel", lambda: len(log.toplevels()) > 1, process=process)
    wait_for("the message box's window geometry", lambda: log.geometries(1), process=process)
    parent = log.parent_of(1)
    verdicts.expect(parent == log.toplevels()[0][1],
                    f"the box names the window as its parent, for the compositor to place it "
                    f"over it (xdg_toplevel {parent})")
    if shown:
        box_width = log.geometries(1)[-1][2]

        def box_frame(rows):
            found = found_frame(rows, box_width, (shot, frame))
            return found if found and title_width(title_bar(rows, found, box_width, top)) else None
        box_shot, found = drawn_screen(session, desktop, "box", box_frame)
        title = title_width(title_bar(shot, frame, width, top))
        box_title = title_width(title_bar(box_shot, found, box_width, top))
        verdicts.expect(title > 0 and box_title >= title - 2,
                        f"the box's title {box_title} px wide as drawn, the window's {title} px")
    else:
        print(f"  the box's title not seen: {desktop}, headless, shows no plain client its "
              "pixels (GNOME's shell does in its stead, with KN_DESKTOP_SCREENSHOTS)")
    return verdicts


def drawn_screen(session, desktop, what, find):
    """The rows of pixels of the screen, from the compositor's screenshots, and what find(rows)
    sees on them, once it sees something and two screenshots in a row are the same: the
    compositor shows a frame a moment after the client has committed it."""
    path = session.path(f"{what}.png")
    seen = {}  # the last screenshot's bytes: its rows and what was found on them

    def shown():
        session.screenshot(path)
        with open(path, "rb") as png:
            data = png.read()
        if data not in seen:
            rows = png_rows(data)
            seen.clear()
            seen[data] = rows, find(rows)
        found = seen[data][1]
        return (found, zlib.crc32(data)) if found else None
    found, _ = wait_for_steady(f"the {what} drawn on the screen", shown, apart=0, reads=2,
                               timeout=20)
    if SHOTS:
        shutil.copy(path, shot_path(desktop, what))
        print(f"  saved {shot_path(desktop, what)}")
    (rows, _), = seen.values()
    return rows, found


def check():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(DESKTOPS))
        return 0
    if len(sys.argv) != 3 or sys.argv[2] not in DESKTOPS:
        sys.exit(__doc__)
    game, desktop = os.path.abspath(sys.argv[1]), sys.argv[2]
    run = run_x11 if DESKTOPS[desktop][0] == "x11" else run_wayland
    with Session(home=True) as session:
        return run(session, Scenario(), desktop, game)


if __name__ == "__main__":
    sys.exit(main(check))

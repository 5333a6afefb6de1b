#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game under a window manager on a virtual X server in one desktop's colour scheme, handed to
Qt as that desktop hands it, plays a turn with the mouse and measures from the screen's pixels
what a player reads: whether the window is dark where the scheme is, each placed mark's fill
against its silver cell, and every text against its own background; then, two Tabs on, the
board's cursor against the window and against its cell: each as WCAG 2 reckons contrast,
against the least contrasts of the scenario.

Usage: themes_check.py GAME_BINARY SCHEME
  SCHEME is one of: light kde-dark kde-high-contrast gtk-dark gnome-dark gnome-high-contrast
    under openbox, and kwin-x11-dark kwin-x11-high-contrast mutter-x11-dark
    mutter-x11-high-contrast under the desktops' own window managers
  KN_THEME_SCREENSHOTS=DIR  also saves the window as RELEASE-SCHEME.png in DIR, and with the
    board's cursor as RELEASE-SCHEME-cursor.png
"""
import collections
import os
import shutil
import subprocess
import sys

from findings import Failed, Verdicts, main, wait_for, wait_for_steady
from harness import Session
from png import write_png
from scenario import Scenario
from x_client import python_xlib, windows_of, x_screenshot

HERE = os.path.dirname(os.path.abspath(__file__))
SHOTS = os.environ.get("KN_THEME_SCREENSHOTS")


def release():
    with open("/etc/os-release", encoding="utf-8") as release_file:
        fields = dict(line.rstrip("\n").split("=", 1) for line in release_file if "=" in line)
    return fields.get("VERSION_CODENAME", "debian")


# What a desktop tells the game: its environment, the files of its settings (under the home's
# config folder, copied from a file), GNOME's settings (schema, key, value) in dconf, whether
# its window is dark and whether it asks for high contrast; and its window manager.
Scheme = collections.namedtuple("Scheme", "env files gnome dark high_contrast manager",
                                defaults=({}, {}, (), False, False, "openbox"))
# Qt 6.4 (Debian 12) tells the program no colour scheme: the game asks the desktop's portal
# itself, and Debian 12's portal tells no contrast.
OLD_QT = release() == "bookworm"
KDE = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true",
       "KDE_SESSION_VERSION": "5" if OLD_QT else "6"}
GNOME = {"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_DESKTOP": "gnome"}
BREEZE_DARK = {"kdeglobals": "/usr/share/color-schemes/BreezeDark.colors"}
HIGH_CONTRAST_BLACK = {"kdeglobals": os.path.join(HERE, "themes", "HighContrastBlack.colors")}
GNOME_DARK = (("org.gnome.desktop.interface", "color-scheme", "prefer-dark", "color-scheme"),)
GNOME_HIGH_CONTRAST = (("org.gnome.desktop.a11y.interface", "high-contrast", "true",
                        "contrast"),)
SCHEMES = {
    "light": Scheme(),
    # Plasma's scheme, which Qt reads as kdeglobals.
    "kde-dark": Scheme(KDE, BREEZE_DARK, dark=True),
    "kde-high-contrast": Scheme(KDE, HIGH_CONTRAST_BLACK, dark=True, high_contrast=True),
    "gtk-dark": Scheme({"QT_QPA_PLATFORMTHEME": "gtk3"},
                       {"gtk-3.0/settings.ini": os.path.join(HERE, "themes", "gtk-dark.ini")},
                       dark=True),
    # GNOME's settings, which Qt learns from the desktop's portal and from GTK.
    "gnome-dark": Scheme(GNOME, gnome=GNOME_DARK, dark=True),
    "gnome-high-contrast": Scheme(GNOME, gnome=GNOME_HIGH_CONTRAST, high_contrast=not OLD_QT),
    # The same under the desktops' own window managers, with GNOME's settings daemon.
    "kwin-x11-dark": Scheme(KDE, BREEZE_DARK, dark=True, manager="kwin_x11"),
    "kwin-x11-high-contrast": Scheme(KDE, HIGH_CONTRAST_BLACK, dark=True, high_contrast=True,
                                     manager="kwin_x11"),
    "mutter-x11-dark": Scheme(GNOME, gnome=GNOME_DARK, dark=True, manager="mutter"),
    "mutter-x11-high-contrast": Scheme(GNOME, gnome=GNOME_HIGH_CONTRAST,
                                       high_contrast=not OLD_QT, manager="mutter"),
}
# The services a session's bus may start: those of GNOME's settings; none where KWin runs,
# whose own would leave the bus's process group and outlive it; all installed ones otherwise.
GNOME_SERVICES = ["ca.desrt.dconf", "org.freedesktop.portal.Desktop",
                  "org.freedesktop.impl.portal.desktop.gtk",
                  "org.freedesktop.impl.portal.PermissionStore"]
XSETTINGS = "/usr/libexec/gsd-xsettings"


def gnome_settings(session, settings):
    """GNOME's settings in the session's dconf, and the desktop's portal started and telling
    them in org.freedesktop.appearance (the last of each setting names its key there), as it
    runs in a GNOME session before any program asks it; but contrast, which Debian 12's portal
    does not tell."""
    for schema, key, value, _ in settings:
        subprocess.run(["gsettings", "set", schema, key, value], env=session.env, check=True)
    for _, _, _, told in settings:
        if OLD_QT and told == "contrast":
            continue
        def read():
            return "uint32 1" in subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.portal.Desktop",
                 "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings.Read",
                 "string:org.freedesktop.appearance", f"string:{told}"], env=session.env,
                capture_output=True, text=True).stdout
        wait_for(f"the desktop's portal to tell {told} 1", read, timeout=20)


# Contrast as WCAG 2 reckons it -----------------------------------------------------------------

def luminance(rgb):
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(value) for value in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    light, dark = sorted((luminance(one), luminance(other)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


class Picture:
    """The pixels of the form's client area, by the form's own coordinates."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def at(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def colours(self, area):
        x, y, width, height = area
        return [self.at(column, line) for line in range(y, y + height)
                for column in range(x, x + width)]


def text_contrast(picture, area):
    """A text's ink against its background: the commonest colour of its area, and the pixel that
    differs from it most."""
    colours = picture.colours(area)
    background = collections.Counter(colours).most_common(1)[0][0]
    return max(contrast(colour, background) for colour in colours)


def mark_contrast(picture, area, cell):
    """A cell's mark: its darkest pixel against the cell's colour; None for a cell that shows
    nothing but its colour."""
    colours = picture.colours(area)
    if all(colour == cell for colour in colours):
        return None
    return contrast(min(colours, key=luminance), cell)


def cursor_contrast(picture, area, cell):
    """The frame of the board's cursor at the middle of a cell's top edge: its outer line
    against the window just above the cell, and its inner line against the cell's colour; None
    where the edge is the cell's colour."""
    x, y, width, _ = area
    middle = x + width // 2
    outer, inner = picture.at(middle, y), picture.at(middle, y + 1)
    if outer == cell or inner == cell:
        return None
    return contrast(outer, picture.at(middle, y - 1)), contrast(inner, cell)


def text_areas(layout):
    """The areas of the form that hold text alone, with what each holds: the button's caption
    inside its frame, the captions on the group frames' top lines, the radio items right of
    their indicators, and the score lines."""
    button_x, button_y, button_w, button_h = layout["new game"]
    first_x, first_y, first_w, first_h = layout["first move"]
    score_x, score_y, _, score_h = layout["score"]
    return {
        "the new-game button": (button_x + 6, button_y + 6, button_w - 12, button_h - 12),
        "the first-move caption": (first_x + 9, first_y, 36, 12),
        "the first-move items": (first_x + 26, first_y + 16, first_w - 32, first_h - 22),
        "the score caption": (score_x + 9, score_y, 20, 12),
        "the score lines": (score_x + 8, score_y + 19, 90, score_h - 26),
    }


# The game's window on the X server -------------------------------------------------------------

class Screen:
    def __init__(self, display):
        Xlib = python_xlib()
        self.Xatom = Xlib.Xatom
        self.x = Xlib.display.Display(display)
        self.root = self.x.screen().root
        self.display = display

    def close(self):
        self.x.close()

    def client(self, window_id):
        """The window's client rectangle on the root and its frame's widths (left, right, top,
        bottom), once the window manager has told them."""
        window = self.x.create_resource_object("window", window_id)
        told = window.get_full_property(self.x.intern_atom("_NET_FRAME_EXTENTS"),
                                        self.Xatom.CARDINAL)
        if told is None or len(told.value) != 4:
            return None
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height), tuple(told.value)


def xsettings(session):
    """GNOME's settings daemon for X11 programs, once it owns the settings."""
    settings = session.start("gsd-xsettings", [XSETTINGS])
    Xlib = python_xlib()
    x = Xlib.display.Display(session.env["DISPLAY"])
    try:
        owner = x.intern_atom("_XSETTINGS_S0")
        wait_for("gsd-xsettings to own the settings",
                 lambda: x.get_selection_owner(owner) != Xlib.X.NONE, process=settings)
    finally:
        x.close()


def check():
    binary, name = sys.argv[1], sys.argv[2]
    scheme = SCHEMES[name]
    scenario = Scenario()
    needs = scenario.contrast
    cell = tuple(needs["cell"])
    marks_need = needs["high contrast" if scheme.high_contrast else "marks"]
    text_need = needs["high contrast" if scheme.high_contrast else "text"]
    with Session(home=True) as session:
        for path, source in scheme.files.items():
            target = os.path.join(session.env["XDG_CONFIG_HOME"], path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if not os.path.exists(source):
                raise Failed(f"the scheme's file {source} is missing")
            shutil.copy(source, target)
        # The desktop's session: what its programs, the portal among them, are told; GNOME's
        # settings in dconf, which the bus starts, rather than in each program's memory.
        session.env.update(scheme.env)
        if scheme.gnome:
            session.env.pop("GSETTINGS_BACKEND")
        session.x_server()
        session.session_bus(services=GNOME_SERVICES if scheme.gnome else
                            [] if scheme.manager == "kwin_x11" else None)
        if scheme.gnome:
            gnome_settings(session, scheme.gnome)
        session.window_manager(scheme.manager)
        if scheme.manager == "mutter":
            # As in a GNOME session, the desktop's settings reach every program through
            # GNOME's settings daemon.
            xsettings(session)
        game = session.start("game", [binary])

        def xdotool(*words):
            return subprocess.run(["xdotool", *words], env=session.env, capture_output=True,
                                  text=True).stdout.split()
        screen = Screen(session.env["DISPLAY"])
        try:
            # The game's own, by its class: mutter 48's frames carry its title and process too.
            window = wait_for("the game's window", lambda: windows_of(
                screen.x, game.pid, instance="krestiki-noliki"), process=game)[0]
            cells = scenario.layout["cells"]

            def placed_and_drawn():
                # A window manager may place the window anew a moment after the map (mutter):
                # it counts as placed once it has kept its place for half a second, with the
                # board drawn in it.
                now = screen.client(window.id)
                if now is None:
                    return None
                (x, y, width, height), _ = now
                board = Picture(*x_screenshot(session.env["DISPLAY"], (x, y, width, height)))
                return now if board.at(*cells[-1][:2]) == cell else None
            (x, y, width, height), frame = wait_for_steady(
                "the window placed by the window manager, kept there and drawn",
                placed_and_drawn, apart=0.5, reads=2, timeout=30, process=game)

            def click(point):
                xdotool("mousemove", "--sync", str(x + point[0]), str(y + point[1]), "click", "1")
            click(scenario.centre("new game"))
            click(scenario.centre("cells", scenario.games["won"].clicks[0]))
            drawn = []

            def marks_legible():
                # Two reads alike, so that no frame is caught half drawn. The marks may darken
                # a moment after they are drawn, once the desktop's portal has answered.
                picture = Picture(*x_screenshot(session.env["DISPLAY"], (x, y, width, height)))
                shown = [value for value in (mark_contrast(picture, area, cell)
                                             for area in cells) if value is not None]
                if len(shown) != 2:
                    return None
                drawn[:] = [picture, shown]
                return picture.rows if min(shown) >= marks_need else None
            try:
                wait_for_steady(f"both marks at {marks_need}:1", marks_legible, apart=0,
                                reads=2, timeout=10, process=game)
            except Failed:
                if game.poll() is not None:
                    raise
                if not drawn:
                    raise Failed("the person's mark and the computer's answer never showed on "
                                 "the board, drawn alike twice, within 10 s") from None
            picture, marks = drawn
            left, right, top, bottom = frame
            outer = (x - left, y - top, width + left + right, height + top + bottom)
            if SHOTS:
                os.makedirs(SHOTS, exist_ok=True)
                write_png(os.path.join(SHOTS, f"{release()}-{name}.png"),
                          *x_screenshot(session.env["DISPLAY"], outer))
            # The new-game button has the focus since its click: two stops on, the board.
            xdotool("key", "--delay", "50", "Tab", "Tab")
            start = scenario.board_start

            def cursor_shown():
                board = Picture(*x_screenshot(session.env["DISPLAY"], (x, y, width, height)))
                return cursor_contrast(board, cells[start - 1], cell)
            cursor = wait_for_steady("the board's cursor drawn after two Tabs", cursor_shown,
                                     apart=0.1, reads=2, timeout=10, process=game)
            if SHOTS:
                write_png(os.path.join(SHOTS, f"{release()}-{name}-cursor.png"),
                          *x_screenshot(session.env["DISPLAY"], outer))
        finally:
            screen.close()

    verdicts = Verdicts()
    expect = verdicts.expect
    window_colour = picture.at(8, 8)
    expect((luminance(window_colour) < 0.2) == scheme.dark,
           f"the window is {'dark' if scheme.dark else 'light'}: {window_colour}")
    expect(picture.at(*cells[0][:2]) == cell, f"the cells are {cell}: {picture.at(*cells[0][:2])}")
    for mark, value in zip(("the first mark", "the second mark"), sorted(marks)):
        expect(value >= marks_need, f"{mark} at {value:.2f}:1 against its cell, "
               f"{marks_need}:1 needed")
    texts = {what: text_contrast(picture, area)
             for what, area in text_areas(scenario.layout).items()}
    for what, value in texts.items():
        expect(value >= text_need, f"{what} at {value:.2f}:1, {text_need}:1 needed")
    cursor_need = needs["cursor"]
    for what, value in zip(("the window beside it", "its silver cell"), cursor):
        expect(value >= cursor_need, f"the board's cursor at {value:.2f}:1 against {what}, "
               f"{cursor_need}:1 needed")
    print(f"the board's cursor: {cursor[0]:.2f}:1 against the window, {cursor[1]:.2f}:1 against "
          "the cell")
    print(f"| {release()}, {name} | {window_colour} | "
          f"{' / '.join(f'{value:.2f}' for value in marks)} | {min(texts.values()):.2f} |")
    if verdicts.failed:
        raise Failed(f"the game is not legible in the scheme {name}")


if __name__ == "__main__":
    main(check)

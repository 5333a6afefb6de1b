#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game under one desktop in one of its colour schemes, handed to Qt as that desktop
hands it, and measures from the screen's pixels what shows each control's state and the
keyboard focus: the chosen and the unchosen radio item, the focus on the new-game button and on
the first-move choice, moved there with real Tab keys, and in high contrast the group frames'
lines and the cells' edges, each as WCAG 2 reckons contrast against what lies next to it, at
3:1 at least (WCAG 1.4.11). A focus is the pixels that change when it comes and goes, the
chosen item's dot those that change when a click moves the choice.

The light scheme keeps the classic form's look pixel for pixel, its unchosen ring at about 2:1
among it: there the ring's figure is told, not held to 3:1.

Usage: controls_contrast_check.py GAME_BINARY CASE
       controls_contrast_check.py --list    the cases, one a line
  CASE is DESKTOP-SCHEME[-gtk3]: DESKTOP gnome-wayland (mutter, as GNOME's shell runs it),
    kwin-wayland or kwin-x11; SCHEME light, dark or high-contrast; under GNOME without Qt's
    GTK platform theme, or with it where -gtk3 ends the case; under KWin with Plasma's
    platform theme where the release has one for Qt 6, else with Qt's own
  KN_THEME_SCREENSHOTS=DIR  also saves the window, its focus on the choice, as
                            RELEASE-controls-CASE.png in DIR
"""
import collections
import os
import shutil
import statistics
import subprocess
import sys

from findings import Verdicts, main, wait_for, wait_for_steady
from harness import Session
from png import write_png
from scenario import Scenario
from themes_check import (BREEZE_DARK, GNOME, GNOME_DARK, GNOME_HIGH_CONTRAST, GNOME_SERVICES,
                          HIGH_CONTRAST_BLACK, KDE, OLD_QT, contrast, gnome_settings, luminance,
                          release)
from x_client import x_screenshot

SHOTS = os.environ.get("KN_THEME_SCREENSHOTS")
NEEDED = 3.0
UNCHOSEN = "the unchosen item's ring"

# Each case: the desktop's manager, what its session tells the programs it starts, its files of
# settings and GNOME's settings in dconf; the platform theme ("" for the desktop's own choice,
# None where Qt's GTK theme is not installed); whether the scheme asks for high contrast.
Case = collections.namedtuple("Case", "manager env files gnome theme high_contrast")
GNOME_SCHEMES = {"light": ((), False), "dark": (GNOME_DARK, False),
                 "high-contrast": (GNOME_HIGH_CONTRAST, True)}
KDE_SCHEMES = {"dark": (BREEZE_DARK, False), "high-contrast": (HIGH_CONTRAST_BLACK, True)}
CASES = {}
for scheme, (settings, high) in GNOME_SCHEMES.items():
    # Debian 12's Qt and portal tell the program no GNOME scheme: its window stays light.
    for theme, suffix in ((None, ""), ("gtk3", "-gtk3")):
        CASES[f"gnome-wayland-{scheme}{suffix}"] = Case("mutter", GNOME, {}, settings, theme,
                                                        high and not OLD_QT)
for manager in ("kwin_wayland", "kwin_x11"):
    for scheme, (files, high) in KDE_SCHEMES.items():
        CASES[f"{manager.replace('_', '-')}-{scheme}"] = Case(
            manager, dict(KDE, QT_QPA_PLATFORMTHEME="kde"), files, (), "kde", high)


# The game's screen: mutter's or KWin's as a window on the X server, or the X server's own -----

def nested_mutter(session):
    """mutter as GNOME's Wayland compositor, its screen a window on the session's X server,
    which shows its pixels and takes the keys: headless, it shows a plain client no screenshot
    (GNOME's shell, its screenshots' own client, is too heavy for every run)."""
    socket = "krestiki-noliki-mutter"
    process = session.start("mutter", ["mutter", "--nested", "--wayland", "--no-x11",
                                       f"--wayland-display={socket}"],
                            env={"MUTTER_DEBUG_DUMMY_MODE_SPECS": "1024x768"}, group=True)
    session.await_socket("mutter", os.path.join(session.env["XDG_RUNTIME_DIR"], socket),
                         process, timeout=20)
    session.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")


def without_gtk_theme(session, binary):
    """A copy of the game that finds Qt's plugins in a folder of its own without Qt's GTK
    theme, as on a machine without qt6-gtk-platformtheme: Qt loads it for GNOME by itself
    wherever it is installed."""
    def query(name):
        return subprocess.run(["qtpaths6", "--query", name], capture_output=True, text=True,
                              check=True).stdout.strip()
    plugins = query("QT_INSTALL_PLUGINS")
    folder = session.path("qt")
    own = os.path.join(folder, "plugins")
    os.makedirs(os.path.join(own, "platformthemes"))
    for kind in os.listdir(plugins):
        if kind != "platformthemes":
            os.symlink(os.path.join(plugins, kind), os.path.join(own, kind))
    for theme in os.listdir(os.path.join(plugins, "platformthemes")):
        if "gtk" not in theme:
            os.symlink(os.path.join(plugins, "platformthemes", theme),
                       os.path.join(own, "platformthemes", theme))
    paths = {"Prefix": "QT_INSTALL_PREFIX", "ArchData": "QT_INSTALL_ARCHDATA",
             "Data": "QT_INSTALL_DATA", "Libraries": "QT_INSTALL_LIBS",
             "LibraryExecutables": "QT_INSTALL_LIBEXECS",
             "Translations": "QT_INSTALL_TRANSLATIONS"}
    with open(os.path.join(folder, "qt.conf"), "w") as conf:
        conf.write("[Paths]\n" + "".join(f"{key}={query(name)}\n" for key, name in paths.items())
                   + f"Plugins={own}\n")
    copy = os.path.join(folder, os.path.basename(binary))
    shutil.copy(binary, copy)
    return copy


class Screen:
    """The screen's pixels, as the X server shows them: the whole screen, read as one."""

    def __init__(self, display):
        self.display = display
        self.width, self.height, self.rows = x_screenshot(display)

    def at(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])


def form_origin(screen, cells, cell):
    """Where the form's client area starts on the screen: the first cell, silver, found by its
    own top-left corner and the next cell's, then stepped back by the first cell's place."""
    (x0, y0, width, _), (x1, _, _, _) = cells[0], cells[1]
    step = x1 - x0
    for y in range(1, screen.height - 1):
        row = screen.rows[y]
        for x in range(1, screen.width - step - width):
            if (tuple(row[3 * x:3 * x + 3]) == cell and screen.at(x - 1, y) != cell and
                    screen.at(x, y - 1) != cell and screen.at(x + width - 1, y) == cell and
                    screen.at(x + width, y) != cell and screen.at(x + step, y) == cell and
                    screen.at(x + step - 1, y) != cell):
                return x - x0, y - y0
    return None


# What the pixels show --------------------------------------------------------------------------

def area_pixels(screen, origin, area):
    x, y, width, height = area
    return {(column, line): screen.at(origin[0] + column, origin[1] + line)
            for line in range(y, y + height) for column in range(x, x + width)}


def changed(before, after, area, origin, left_out=()):
    """The contrasts of the pixels of area that differ between two screens, each against
    itself on the other, the pixels of the areas left out apart."""
    def outside(point):
        return not any(x <= point[0] < x + w and y <= point[1] < y + h
                       for x, y, w, h in left_out)
    one, other = area_pixels(before, origin, area), area_pixels(after, origin, area)
    return [contrast(one[point], other[point]) for point in one
            if one[point] != other[point] and outside(point)]


Measure = collections.namedtuple("Measure", "best plain median")


def measured(values):
    """The best contrast, how many pixels stand at 3:1 or more, and the median: a state is shown
    where many pixels change and most of them plainly."""
    if not values:
        return Measure(1.0, 0, 1.0)
    return Measure(max(values), sum(value >= NEEDED for value in values),
                   statistics.median(values))


def ring(screen, origin, area):
    """The round of an unchosen item's indicator: its pixels' contrasts against the window
    colour round it, the commonest of the area."""
    pixels = list(area_pixels(screen, origin, area).values())
    window = collections.Counter(pixels).most_common(1)[0][0]
    return measured([contrast(pixel, window) for pixel in pixels if pixel != window])


def frame_lines(screen, origin, box):
    """A group frame's lines against the window inside it: the best of the pixels across its
    left side and its bottom, at their middles."""
    x, y, width, height = box
    window = screen.at(origin[0] + x + width // 2, origin[1] + y + height - 6)
    across = [(x + step, y + height // 2) for step in range(3)] + \
             [(x + width // 2, y + height - 1 - step) for step in range(3)]
    return max(contrast(screen.at(origin[0] + px, origin[1] + py), window) for px, py in across)


def cell_edge(screen, origin, cell, window):
    """A cell's edge against the window: its own colour, or a line round it, at the middle of
    its left side."""
    x, y, _, height = cell
    return max(contrast(screen.at(origin[0] + x - step, origin[1] + y + height // 2), window)
               for step in (0, 1))


def tabs(stops, start, goal):
    """How many Tabs take the focus from one stop to another, the last stop leading back to
    the first."""
    return (stops.index(goal) - stops.index(start)) % len(stops)


def check():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return 0
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        sys.exit(__doc__)
    binary, name = os.path.abspath(sys.argv[1]), sys.argv[2]
    case = CASES[name]
    scenario = Scenario()
    layout = scenario.layout
    cell = tuple(scenario.contrast["cell"])
    with Session(home=True) as session:
        for path, source in case.files.items():
            target = os.path.join(session.env["XDG_CONFIG_HOME"], path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy(source, target)
        session.env.update(case.env)
        if case.gnome:
            session.env.pop("GSETTINGS_BACKEND")
        session.x_server()
        display = session.env["DISPLAY"]
        session.session_bus(services=GNOME_SERVICES if case.manager == "mutter" else [])
        if case.gnome:
            gnome_settings(session, case.gnome)
        if case.manager == "mutter":
            nested_mutter(session)
        elif case.manager == "kwin_wayland":
            session.compositor("kwin_wayland")
        else:
            session.window_manager(case.manager)
        game_binary = binary
        if case.theme == "gtk3":
            session.env["QT_QPA_PLATFORMTHEME"] = "gtk3"
        elif case.theme is None:
            game_binary = without_gtk_theme(session, binary)
        game = session.start("game", [game_binary])

        def keys(*names):
            subprocess.run(["xdotool", "key", "--delay", "50", *names],
                           env=dict(session.env, DISPLAY=display), check=True)

        def click(point):
            subprocess.run(["xdotool", "mousemove", "--sync", str(origin[0] + point[0]),
                            str(origin[1] + point[1]), "click", "1", "mousemove", "0", "0"],
                           env=dict(session.env, DISPLAY=display), check=True)

        def steady(what):
            """The screen once two reads apart are the same: the compositor shows a frame a
            moment after the client has drawn it."""
            shots = []

            def read():
                shots[:] = [Screen(display)]
                return b"".join(shots[0].rows)
            wait_for_steady(what, read, apart=0.3, reads=2, timeout=20, process=game)
            return shots[0]

        origin = wait_for("the game's form on the screen",
                          lambda: form_origin(Screen(display), layout["cells"], cell),
                          timeout=30, process=game)
        first = steady("the form drawn")
        origin = form_origin(first, layout["cells"], cell)
        box_x, box_y, box_w, box_h = layout["first move"]
        items = [(box_x + 4, box_y + 12, 22, (box_h - 14) // 2),
                 (box_x + 4, box_y + 12 + (box_h - 14) // 2, 22, (box_h - 14) // 2)]
        # The other item chosen with a click: the dot moves from the first to the second.
        click(scenario.centre("first move")[:1] + (items[1][1] + items[1][3] // 2,))
        chosen = steady("the second item chosen")
        # Tab from the choice to the button, and on round to the choice, through whatever
        # other stops the form has between them.
        keys(*["Tab"] * tabs(scenario.tab_stops, "first move", "new game"))
        on_button = steady("the focus on the button")
        keys(*["Tab"] * tabs(scenario.tab_stops, "new game", "first move"))
        on_choice = steady("the focus on the choice")
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            shot = os.path.join(SHOTS, f"{release()}-controls-{name}.png")
            width, height = layout["client size where the frame is not told"]
            rows = on_choice.rows[origin[1]:origin[1] + height]
            write_png(shot, width, height,
                      [row[3 * origin[0]:3 * (origin[0] + width)] for row in rows])
            print(f"saved {shot}")

    window_colour = first.at(origin[0] + 8, origin[1] + 8)
    light = luminance(window_colour) > 0.5 and not case.high_contrast
    button = layout["new game"]
    bx, by, bw, bh = button
    text = (bx + 6, by + 6, bw - 12, bh - 12)
    results = {
        "the dot leaving the first item": measured(changed(first, chosen, items[0], origin)),
        "the dot coming to the second item": measured(changed(first, chosen, items[1], origin)),
        UNCHOSEN: ring(chosen, origin, items[0]),
        "the focus on the button": measured(changed(on_choice, on_button, button, origin,
                                                    left_out=(text,))),
        "the focus on the choice": measured(changed(on_button, on_choice,
                                                    layout["first move"], origin)),
    }
    verdicts = Verdicts()
    for what, value in results.items():
        told = f"{what} at {value.best:.2f}:1 at best, {value.plain} px at {NEEDED}:1, " \
               f"{value.median:.2f}:1 on the median"
        if what == UNCHOSEN and light:
            print(f"{told} (the light scheme's own)")
            continue
        # A dot for the chosen item; for a ring or a focus, a line as long as a small
        # indicator's round; whatever a style tints more faintly with them.
        least = 12 if what.startswith("the dot") else 24
        verdicts.expect(value.plain >= least, f"{told}; {least} px at {NEEDED}:1 needed")
    frames = {f"the {box} frame's lines": frame_lines(on_choice, origin, layout[box])
              for box in ("first move", "score")}
    frames["the cells' edges"] = cell_edge(on_choice, origin, layout["cells"][0], window_colour)
    for what, value in frames.items():
        told = f"{what} at {value:.2f}:1"
        if case.high_contrast:
            verdicts.expect(value >= NEEDED, f"{told}, {NEEDED}:1 needed in high contrast")
        else:
            print(told)
    button_focus, choice_focus, dot = (results[what] for what in (
        "the focus on the button", "the focus on the choice", "the dot coming to the second item"))
    print(f"| {release()}, {name} | {window_colour} | "
          f"{button_focus.best:.2f} {button_focus.plain} px / "
          f"{choice_focus.best:.2f} {choice_focus.plain} px | {dot.median:.2f} | "
          f"{results[UNCHOSEN].best:.2f} | {min(frames.values()):.2f} |")
    return verdicts


if __name__ == "__main__":
    sys.exit(main(check))

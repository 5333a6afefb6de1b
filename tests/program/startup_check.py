#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real game under Xvfb and a window manager, with its own session bus, and checks
what only the program itself sets up: the window's title and icon, the caption of its message
box, and that closing the window ends the program with status 0. The game is won with the mouse.
The window offers the window manager its icon in every size that the package installs: the
form's own at 32 by 32, and each other one as its file has it.

Usage: startup_check.py GAME_BINARY
"""
import glob
import os
import re
import subprocess
import sys

from findings import Failed, main, wait_for
from harness import Session
from png import png_rows
from scenario import Scenario
from x_client import python_xlib

ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "icons")
FORM_ICON = 32


def window_icons(display, window):
    """The images of the window's _NET_WM_ICON by size, each as the alpha, red, green and blue
    of its pixels."""
    Xlib = python_xlib()
    x = Xlib.display.Display(display)
    try:
        icon = x.create_resource_object("window", int(window)).get_full_property(
            x.intern_atom("_NET_WM_ICON"), Xlib.Xatom.CARDINAL, sizehint=1 << 20)
    finally:
        x.close()
    values, images, at = list(icon.value) if icon else [], {}, 0
    while at + 2 <= len(values):
        width, height = values[at:at + 2]
        images[(width, height)] = [(value >> 24, value >> 16 & 0xff, value >> 8 & 0xff,
                                    value & 0xff)
                                   for value in values[at + 2:at + 2 + width * height]]
        at += 2 + width * height
    return images


def installed_icon(size):
    """The pixels of the installed icon of the size, as the window's: alpha, red, green, blue."""
    with open(os.path.join(ICONS, f"krestiki-noliki-{size}.png"), "rb") as file:
        rows = png_rows(file.read(), alpha=True)
    return [(a, r, g, b) for row in rows for r, g, b, a in row]


def same_image(shown, pixels):
    """Whether the window's image is the file's: the same transparency, and the same colour
    wherever it is opaque (Qt keeps the others premultiplied)."""
    return len(shown) == len(pixels) and all(
        a[0] == b[0] and (a[0] != 255 or a == b) for a, b in zip(shown, pixels))


def check():
    binary = sys.argv[1]
    scenario = Scenario()
    with Session() as session:
        session.x_server()
        session.session_bus()
        session.window_manager("openbox")
        game = session.start("game", [binary])

        xdotool = session.xdotool

        def windows(count):
            found = session.windows(game, scenario.title)
            return found if len(found) == count else None

        main_window = wait_for(f"a window titled {scenario.title}", lambda: windows(1),
                               process=game)[0]

        installed = sorted(int(re.search(r"-(\d+)\.png$", path).group(1))
                           for path in glob.glob(os.path.join(ICONS, "krestiki-noliki-*.png")))

        def icon_in_every_size():
            shown = window_icons(session.env["DISPLAY"], main_window)
            if sorted(shown) != [(size, size) for size in installed]:
                return None
            return all(size == FORM_ICON or same_image(shown[(size, size)], installed_icon(size))
                       for size in installed)
        wait_for(f"the window's icon in each size the package installs, {installed}",
                 icon_in_every_size, timeout=5)
        print(f"the window is titled {scenario.title} and shows the icon in sizes {installed}")

        def click(x, y):
            xdotool("mousemove", "--window", main_window, str(x), str(y), "click", "1")
        won = scenario.games["won"]
        click(*scenario.centre("new game"))
        for cell in won.clicks:
            click(*scenario.centre("cells", cell))
        both = wait_for(f"a message box captioned {scenario.title} over the window",
                        lambda: windows(2), process=game)
        box = next(window for window in both if window != main_window)
        transient = subprocess.run(["xprop", "-id", box, "WM_TRANSIENT_FOR"], env=session.env,
                                   capture_output=True, text=True).stdout
        if f"0x{int(main_window):x}" not in transient:
            raise Failed(f"the second window titled {scenario.title} is not the box over the game")
        print(f"the message box is captioned {scenario.title}")
        xdotool("windowactivate", "--sync", box, "key", "Return")
        wait_for("Enter to close the message box", lambda: windows(1), process=game)

        xdotool("windowactivate", "--sync", main_window, "key", "alt+F4")
        wait_for("the program to end once its window was closed",
                 lambda: game.poll() is not None)
        if game.returncode != 0:
            raise Failed(f"the program ended with status {game.returncode}")
        print("closing the window ended the program with status 0")


if __name__ == "__main__":
    main(check)

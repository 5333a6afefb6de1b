#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real game under Xvfb and a window manager, with its own session bus, and checks
what only the program itself sets up: the window's title and icon, the end of the launcher's
startup notification, the caption of its message box, and that closing the window ends the
program with status 0. The game is won with the mouse.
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
STARTUP_ID = "krestiki-noliki-check_TIME0"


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


class StartupMessages:
    """What programs tell a launcher on the root window about their start (freedesktop.org
    startup notification), as it comes: each message in pieces of 20 bytes, ending in a zero."""

    def __init__(self, display):
        self.Xlib = python_xlib()
        self.x = self.Xlib.display.Display(display)
        self.x.screen().root.change_attributes(event_mask=self.Xlib.X.PropertyChangeMask)
        self.begin = self.x.intern_atom("_NET_STARTUP_INFO_BEGIN")
        self.more = self.x.intern_atom("_NET_STARTUP_INFO")
        self.x.sync()
        self.told, self.piece = [], b""

    def read(self):
        while self.x.pending_events():
            event = self.x.next_event()
            if (event.type != self.Xlib.X.ClientMessage or
                    event.client_type not in (self.begin, self.more)):
                continue
            if event.client_type == self.begin:
                self.piece = b""
            self.piece += bytes(event.data[1])
            if b"\0" in self.piece:
                self.told.append(self.piece.split(b"\0")[0].decode())
                self.piece = b""
        return self.told

    def close(self):
        self.x.close()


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
        # Started as a launcher starts it, with the id the launcher's busy cursor waits on.
        startup = StartupMessages(session.env["DISPLAY"])
        game = session.start("game", [binary], env={"DESKTOP_STARTUP_ID": STARTUP_ID})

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
        wait_for(f"the game to tell the launcher it has started: remove: ID={STARTUP_ID}",
                 lambda: f"remove: ID={STARTUP_ID}" in startup.read(), timeout=5)
        startup.close()
        print(f"the launcher was told the start of {STARTUP_ID} is over")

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

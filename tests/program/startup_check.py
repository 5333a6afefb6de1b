#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real game under Xvfb and a window manager, with its own session bus, and checks
what only the program itself sets up: the window's title and icon, the caption of its message
box, and that closing the window ends the program with status 0. The game is won with the mouse.

Usage: startup_check.py GAME_BINARY
"""
import subprocess
import sys

from findings import Failed, main, wait_for
from harness import Session
from scenario import Scenario


def check():
    binary = sys.argv[1]
    scenario = Scenario()
    with Session() as session:
        session.x_server()
        session.session_bus()
        session.window_manager("openbox")
        game = session.start("game", [binary])

        def xdotool(*words):
            return subprocess.run(["xdotool", *words], env=session.env, capture_output=True,
                                  text=True).stdout.split()

        def windows(count):
            found = xdotool("search", "--onlyvisible", "--name", f"^{scenario.title}$")
            return found if len(found) == count else None

        main_window = wait_for(f"a window titled {scenario.title}", lambda: windows(1),
                               process=game)[0]

        def has_icon():
            shown = subprocess.run(["xprop", "-id", main_window, "_NET_WM_ICON"],
                                   env=session.env, capture_output=True, text=True).stdout
            return "Icon (32 x 32)" in shown
        wait_for("the window's icon of 32 by 32", has_icon, timeout=5)
        print(f"the window is titled {scenario.title} and shows the icon")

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

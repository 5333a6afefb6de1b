#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game under Xvfb with a real window manager, plays the tests' won game with the
mouse and saves a screenshot after each step, in the harness of the checks. Run by
scripts/screenshots.sh, which builds the game first.

Usage: screenshots.py GAME_BINARY FOLDER SCALE LANGUAGE, LANGUAGE one of the scenario's
"""
import filecmp
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "program"))
from findings import main, wait_for  # noqa: E402
from harness import Session  # noqa: E402
from scenario import Scenario  # noqa: E402


def shoot():
    binary, out, scale, language = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    scenario = Scenario(language)
    os.makedirs(out, exist_ok=True)
    with Session(language=language) as session:
        session.x_server("1920x1200")
        session.session_bus()
        session.window_manager("xfwm4")
        game = session.start("game", [binary], env={"QT_SCALE_FACTOR": str(scale)})

        def run(*argv):
            return subprocess.run(argv, env=session.env, capture_output=True, text=True).stdout

        def windows(count):
            found = session.windows(game, scenario.title)
            return found if len(found) == count else None

        window = wait_for("the game's window", lambda: windows(1), timeout=20, process=game)[0]

        def geometry(window_id):
            """Left, top, width and height of a window."""
            shown = run("xwininfo", "-id", window_id)
            return tuple(int(re.search(pattern + r"\s*(-?\d+)", shown).group(1)) for pattern in
                         ("Absolute upper-left X:", "Absolute upper-left Y:", "Width:",
                          "Height:"))

        def frame():
            tree = run("xwininfo", "-tree", "-id", window)
            return re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)

        def placed():
            """Framed by the window manager, and neither the frame nor the window still moving."""
            if "= " not in run("xprop", "-id", window, "_NET_FRAME_EXTENTS"):
                return False
            before = geometry(window), geometry(frame())
            time.sleep(0.3)
            return (geometry(window), geometry(frame())) == before

        wait_for("the window manager to place the game's window", placed, timeout=20)
        x, y, width, _ = geometry(window)
        fx, fy, fw, fh = geometry(frame())
        print(f"frame at {fx},{fy}, {fw}x{fh}")
        # The frame of the window, a margin round it for a message box over it.
        region = (fx - 10, fy - 10, fw + 20, fh + 20)

        def capture(path):
            session.screenshot(path, region)

        shown = session.path("shown.png")
        now = session.path("now.png")

        def changed():
            capture(now)
            return not os.path.exists(shown) or not filecmp.cmp(now, shown, shallow=False)

        def settled():
            """Nothing drawn in the region for a while."""
            before = session.path("before.png")
            capture(before)
            time.sleep(0.3)
            capture(now)
            return filecmp.cmp(before, now, shallow=False)

        def shot(name):
            """Once each step has drawn what it changes, and drawn it all."""
            if os.path.exists(shown):
                wait_for(f"the game to draw {name}", changed, timeout=20)
            wait_for(f"the screen to settle for {name}", settled, timeout=20)
            capture(os.path.join(out, name + ".png"))
            os.replace(now, shown)
            print(f"saved {out}/{name}.png")

        def centre(control, cell=None):
            return scenario.centre(control, cell, form_width=width // scale)

        def click(point):
            """At a point of the form, in its own pixels."""
            run("xdotool", "mousemove", str(x + point[0] * scale), str(y + point[1] * scale),
                "click", "1")

        won = scenario.games["won"]
        shot("0-start")
        click(centre("new game"))
        shot("1-new-game")
        for step, cell in enumerate(won.clicks[:-1], start=2):
            click(centre("cells", cell))
            shot(f"{step}-after-{cell}")
        click(centre("cells", won.clicks[-1]))
        wait_for("the message box over the game", lambda: windows(2), timeout=20)
        shot(f"{len(won.clicks) + 1}-after-{won.clicks[-1]}-message")
        run("xdotool", "key", "Return")
        wait_for("the message box to close", lambda: windows(1), timeout=20)
        shot(f"{len(won.clicks) + 2}-score")


if __name__ == "__main__":
    main(shoot)

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The keys after the message box, under Xvfb and openbox: the digits and Alt with the new-game
button's letter must work whenever the window has the keyboard focus, whatever happened while
the box was open. Each way in below ends a game with the box open and closes it; then Alt and
the letter must clear the board, each digit of the scenario's won game must put a mark in its
cell, as the screen shows, and the box must open at the end:
- the focus moved to the window under the box, and Return typed there;
- a storm of clicks over the cells, which the box must hold back, then Return in the box;
- the focus taken away to the root window and given back while the box is open.

Usage: focus_check.py GAME_BINARY
"""
import sys

from findings import Failed, main, wait_for
from harness import Session
from scenario import Scenario
from x_client import python_xlib, x_screenshot

STORM = 1000  # clicks on each cell, some 9,000 in all
ROUNDS = 3
SILVER = (192, 192, 192)  # an empty cell


def check():
    binary = sys.argv[1]
    # In English: xdotool types a letter that the keyboard's layout lacks, as a Cyrillic one, by
    # mapping a key to it for a moment, and a busy game may read the key after it is mapped back.
    scenario = Scenario("en")
    won = scenario.games["won"]
    letter = scenario.window["new game"].split("&")[1][0]
    alt_letter = f"alt+{letter.lower()}"
    with Session(language="en") as session:
        session.x_server()
        session.session_bus()
        session.window_manager("openbox")
        game = session.start("game", [binary])

        xdotool = session.xdotool

        def windows():
            return session.windows(game, scenario.title)

        main_window = wait_for(f"a window titled {scenario.title}",
                               lambda: windows() if len(windows()) == 1 else None,
                               process=game)[0]

        def box():
            found = [window for window in windows() if window != main_window]
            return found[0] if found else None

        def await_box(what):
            return wait_for(f"the message box after {what}", box, process=game)

        def close_box(what):
            xdotool("windowactivate", "--sync", box(), "key", "Return")
            wait_for(f"Return to close the message box after {what}", lambda: box() is None,
                     process=game)

        def marked():
            """The cells that show a mark on the screen."""
            x, y = window_origin(session.env["DISPLAY"], main_window)
            _, _, rows = x_screenshot(session.env["DISPLAY"],
                                      (x, y, *scenario.layout["outer size"]))
            cells = set()
            for cell, (left, top, width, height) in enumerate(scenario.layout["cells"], 1):
                pixels = {tuple(rows[row][3 * column:3 * column + 3])
                          for row in range(top + 2, top + height - 2)
                          for column in range(left + 2, left + width - 2)}
                if pixels != {SILVER}:
                    cells.add(cell)
            return cells

        def win_with_keys(after):
            xdotool("windowactivate", "--sync", main_window, "key", alt_letter)
            try:
                wait_for(f"Alt and the letter to clear the board, {after}", lambda: not marked(),
                         process=game)
            except Failed as failure:
                raise Failed(f"{failure}; the keyboard focus is on {xdotool('getwindowfocus')}, "
                             f"the active window {xdotool('getactivewindow')}, the game's "
                             f"{main_window}, cells marked {sorted(marked())}") from None
            for cell in won.clicks:
                xdotool("key", str(cell))
                wait_for(f"a mark in cell {cell} after its digit, {after}",
                         lambda: cell in marked(), process=game)
            await_box(f"the game won with the digits, {after}")
            close_box(f"the game won with the keys, {after}")
            print(f"{after}, Alt and the letter started a game and the digits won it")

        def win_with_the_mouse():
            for x, y in [scenario.centre("new game"),
                         *[scenario.centre("cells", cell) for cell in won.clicks]]:
                xdotool("mousemove", "--window", main_window, str(x), str(y), "click", "1")
            await_box("the game won with the mouse")

        def return_under_the_box():
            win_with_the_mouse()
            # Return typed into the window under the box closes the box, unless the focus came
            # to the box first: then it is typed again.
            wait_for("Return typed into the window under the box to close the box",
                     lambda: xdotool("windowfocus", "--sync", main_window, "key", "Return") or
                     wait_or_none(lambda: box() is None), process=game)

        def storm_of_clicks():
            xdotool("mousemove", "--window", main_window,
                    *map(str, scenario.centre("new game")), "click", "1")
            storm = []
            for cell in range(1, 10):
                x, y = scenario.centre("cells", cell)
                storm += ["mousemove", "--window", main_window, str(x), str(y),
                          "click", "--repeat", str(STORM), "--delay", "0", "1"]
            xdotool(*storm)
            await_box("a storm of clicks")
            close_box("a storm of clicks")

        def focus_away_and_back():
            win_with_the_mouse()
            xdotool("windowfocus", "--sync", root_window(session.env["DISPLAY"]))
            xdotool("windowfocus", "--sync", main_window)
            close_box("the focus went away and came back")

        # Each more than once: a way in does not always lose the keys.
        for way, after in [(return_under_the_box, "with Return typed under the box"),
                           (storm_of_clicks, "after a storm of clicks"),
                           (focus_away_and_back, "with the focus away and back under the box")]:
            for _ in range(ROUNDS):
                way()
                win_with_keys(after)


def wait_or_none(condition, timeout=1):
    """Whether the condition holds within timeout seconds."""
    try:
        return wait_for("", condition, timeout=timeout)
    except Failed:
        return False


def window_origin(display, window):
    """Where the window's top-left corner is on the screen."""
    x = python_xlib().display.Display(display)
    try:
        corner = x.create_resource_object("window", int(window)).translate_coords(
            x.screen().root, 0, 0)
        return -corner.x, -corner.y
    finally:
        x.close()


def root_window(display):
    x = python_xlib().display.Display(display)
    try:
        return str(x.screen().root.id)
    finally:
        x.close()


if __name__ == "__main__":
    main(check)

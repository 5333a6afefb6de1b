#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Wins a game through AT-SPI, for a compositor that has no keyboard or pointer to play with.

Usage: wayland_win.py, on the session bus of a running game. Presses «Новая игра», then the cells
1, 8, 7 and 9, and returns once a second window of the game, the message box, is showing.
"""
import sys
import time

import pyatspi

TITLE = "Крестики-нолики"


def wait_for(what, find, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {what}")


def game_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "krestiki-noliki":
            for window in app:
                if window is not None and window.name == TITLE:
                    return app, window
    return None


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def named(window, prefix):
    return next((n for n in descendants(window) if n.name.startswith(prefix)), None)


def press(node):
    """Presses the node once it can be pressed: a cell, once a game has begun."""
    def press_action():
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        return (action, names.index("Press")) if "Press" in names else None
    action, index = wait_for(f"{node.name} to take a press", press_action)
    action.doAction(index)


def showing_box(app, window):
    return [w for w in app if w is not None and w != window
            and w.getState().contains(pyatspi.STATE_SHOWING)]


def main():
    app, window = wait_for("the game on the accessibility bus", game_window)
    press(wait_for("«Новая игра»", lambda: named(window, "Новая игра")))
    for cell in (1, 8, 7, 9):
        press(wait_for(f"cell {cell}", lambda: named(window, f"Клетка {cell}: пусто")))
        wait_for(f"the X in cell {cell}", lambda: named(window, f"Клетка {cell}: X")
                 or showing_box(app, window))
    wait_for("the message box", lambda: showing_box(app, window))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Wins a game through AT-SPI, for a compositor that has no keyboard or pointer to play with.

Usage: wayland_win.py, on the session bus of a running game. Presses «Новая игра», then the cells
1, 8, 7 and 9, and returns once a second window of the game, the message box, is showing.
"""
from atspi_game import actions, descendants, game_window, message_boxes, press, wait_for


def named(window, prefix):
    return next((n for n in descendants(window) if n.name.startswith(prefix)), None)


def press_once_offered(node):
    """A cell offers its press once a game has begun."""
    wait_for(f"{node.name} to take a press", lambda: "Press" in actions(node), timeout=20)
    press(node)


def main():
    app, window = wait_for("the game on the accessibility bus", game_window, timeout=20)
    press_once_offered(wait_for("«Новая игра»", lambda: named(window, "Новая игра"), timeout=20))
    for cell in (1, 8, 7, 9):
        press_once_offered(wait_for(f"cell {cell}",
                                    lambda: named(window, f"Клетка {cell}: пусто"), timeout=20))
        wait_for(f"the X in cell {cell}", lambda: named(window, f"Клетка {cell}: X")
                 or message_boxes(app, window), timeout=20)
    wait_for("the message box", lambda: message_boxes(app, window), timeout=20)


if __name__ == "__main__":
    main()

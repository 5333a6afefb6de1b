#!/usr/bin/python3
"""Plays the running game through AT-SPI, as a screen reader's user would.

Expects the game to be running on this session bus with accessibility on. Finds its nine cells
by name, checks their states and actions, presses the new-game button and then a cell, and sees
the person's mark and the computer's answer in the cells' names.
"""
import sys
import time

import pyatspi

TITLE = "Крестики-нолики"


def find_game(timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "krestiki-noliki":
                for window in app:
                    if window is not None and window.name == TITLE:
                        return window
        time.sleep(0.2)
    sys.exit("the game did not appear on the accessibility bus")


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def cells(window):
    found = {}
    for node in descendants(window):
        if node.name.startswith("Клетка "):
            found[int(node.name.split()[1].rstrip(":"))] = node
    return found


def actions(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    sys.exit(f"{node.name} cannot be pressed")


def wait_for(what, check, timeout=5):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {what}")


def main():
    window = find_game()
    board = cells(window)
    if sorted(board) != list(range(1, 10)):
        sys.exit(f"the cells found: {sorted(board)}")
    for k, cell in board.items():
        if cell.name != f"Клетка {k}: пусто":
            sys.exit(f"cell {k} is named {cell.name!r}")
        if cell.getRoleName() != "push button":
            sys.exit(f"cell {k} is a {cell.getRoleName()}")
        if cell.getState().contains(pyatspi.STATE_SENSITIVE) or "Press" in actions(cell):
            sys.exit(f"cell {k} can be pressed before a game")
    print("nine empty cells, none pressable before a game")

    button = next(n for n in descendants(window) if n.name == "Новая игра")
    press(button)
    wait_for("the cells to open", lambda: all(
        c.getState().contains(pyatspi.STATE_SENSITIVE) and "Press" in actions(c)
        for c in cells(window).values()))
    print("a new game opens all nine cells")

    press(cells(window)[5])
    wait_for("the marks", lambda: cells(window)[5].name == "Клетка 5: X"
             and cells(window)[1].name == "Клетка 1: 0")
    played = cells(window)[5]
    if played.getState().contains(pyatspi.STATE_SENSITIVE) or "Press" in actions(played):
        sys.exit("a played cell can still be pressed")
    print("pressing cell 5 plays X there, and the computer answers on cell 1")
    score = [n.name for n in descendants(window) if n.name.startswith(("Человек:", "Компьютер:"))]
    if score != ["Человек: 0", "Компьютер: 0"]:
        sys.exit(f"the score reads {score}")
    print("the score reads", ", ".join(score))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays the game through AT-SPI, as a screen reader's user would.

Usage: atspi_check.py GAME, on a session bus with accessibility on; it starts the game. Finds
its nine cells by name, checks their states and actions, presses the new-game button and then a
cell, and sees the person's mark and the computer's answer in the cells' names. Then it wins a
game by presses and, while the message box is open, presses a free cell and the new-game button:
none of that may reach the window, and the press that ends the game must answer before the box
is closed. Only cells whose names change may be announced as renamed.
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_game import (TEXTS, actions, cell_name, descendants, game_window, message_boxes, press,
                        wait_for)

CELL = cell_name("", "").split(":")[0]  # what every cell's name starts with
EMPTY = TEXTS["empty"]
SCORE = [line.replace("%1", "") for line in TEXTS["score_lines"][:2]]


def find_game(game):
    def appeared():
        if game.poll() is not None:
            sys.exit(f"the game ended with code {game.returncode} before it appeared")
        return game_window()
    return wait_for("the game on the accessibility bus", appeared, timeout=20)


def cells(window):
    found = {}
    for node in descendants(window):
        if node.name.startswith(CELL):
            found[int(node.name.split()[1].rstrip(":"))] = node
    return found


def score_of(window):
    return [n.name for n in descendants(window) if n.name.startswith(tuple(SCORE))]


RENAMED = []


def record_renamed_cell(event):
    if event.source is not None and event.source.name.startswith(CELL):
        RENAMED.append(event.source.name)


def renamed_cells():
    """The cells renamed since the last call, as the game told its listeners."""
    # The events were sent before the answers to the calls that saw the new names: once the
    # queue is empty, every one of them is here.
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    renamed = sorted(RENAMED)
    RENAMED.clear()
    return renamed


def main():
    # Listening before the game starts: it learns of its listeners when it starts.
    pyatspi.Registry.registerEventListener(record_renamed_cell,
                                           "object:property-change:accessible-name")
    game = subprocess.Popen(sys.argv[1:])
    try:
        play(game)
    finally:
        game.terminate()
        game.wait()


def play(game):
    app, window = find_game(game)
    board = cells(window)
    if sorted(board) != list(range(1, 10)):
        sys.exit(f"the cells found: {sorted(board)}")
    for k, cell in board.items():
        if cell.name != cell_name(k, EMPTY):
            sys.exit(f"cell {k} is named {cell.name!r}")
        # By the role's number: its name differs between versions of at-spi2-core.
        if cell.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            sys.exit(f"cell {k} is a {cell.getRoleName()} (role {int(cell.getRole())})")
        if cell.getState().contains(pyatspi.STATE_SENSITIVE) or "Press" in actions(cell):
            sys.exit(f"cell {k} can be pressed before a game")
    print("nine empty cells, none pressable before a game")

    button = next(n for n in descendants(window) if n.name == TEXTS["new_game_name"])
    press(button)
    wait_for("the cells to open", lambda: all(
        c.getState().contains(pyatspi.STATE_SENSITIVE) and "Press" in actions(c)
        for c in cells(window).values()))
    print("a new game opens all nine cells")

    press(cells(window)[5])
    wait_for("the marks", lambda: cells(window)[5].name == cell_name(5, "X")
             and cells(window)[1].name == cell_name(1, "0"))
    played = cells(window)[5]
    if played.getState().contains(pyatspi.STATE_SENSITIVE) or "Press" in actions(played):
        sys.exit("a played cell can still be pressed")
    print("pressing cell 5 plays X there, and the computer answers on cell 1")
    score = score_of(window)
    if score != [line + "0" for line in SCORE]:
        sys.exit(f"the score reads {score}")
    print("the score reads", ", ".join(score))

    faults = win_with_presses_under_the_box(app, window, button)
    if faults:
        sys.exit("\n".join(faults))


def win_with_presses_under_the_box(app, window, button):
    faults = []
    renamed_cells()
    press(button)
    wait_for("a new game", lambda: cells(window)[5].name == cell_name(5, EMPTY))
    # A name-changed event only for a name that changed.
    renamed = {"new game": renamed_cells()}
    for k, answer in ((1, 5), (8, 2), (7, 4)):
        press(cells(window)[k])
        wait_for(f"X on cell {k}", lambda: cells(window)[k].name == cell_name(k, "X")
                 and cells(window)[answer].name == cell_name(answer, "0"))
        renamed[k] = renamed_cells()
    if renamed != {"new game": [cell_name(1, EMPTY), cell_name(5, EMPTY)],
                   1: [cell_name(1, "X"), cell_name(5, "0")],
                   8: [cell_name(2, "0"), cell_name(8, "X")],
                   7: [cell_name(4, "0"), cell_name(7, "X")]}:
        faults.append(f"cells renamed: {renamed}")
    else:
        print("only cells whose names change are announced as renamed")
    # A press that waited for the box to be closed would time out here.
    pyatspi.setTimeout(5000, 5000)
    try:
        press(cells(window)[9])
        print("the press that ends the game answers at once")
    except GLib.Error as error:
        faults.append(f"the press that ends the game did not answer: {error.message}")
    wait_for("the message box", lambda: message_boxes(app, window))
    # Nothing under the box offers an action; where something still does, it must change nothing.
    computer_first = next(n for n in descendants(window)
                          if n.name == TEXTS["computer"] and n.getRole() == pyatspi.ROLE_RADIO_BUTTON)
    acted_on = []
    for node in (cells(window)[3], computer_first):
        offered = actions(node)
        if not offered:
            continue
        faults.append(f"{node.name} offers {offered} under the box")
        try:
            node.queryAction().doAction(0)
            acted_on.append(node)
        except GLib.Error as error:
            faults.append(f"an action on {node.name} under the box did not answer: {error.message}")
    # A button's action clicks a moment later, from a timer; it is held down until then.
    wait_for("the delayed clicks of the actions under the box", lambda: not any(
        node.getState().contains(pyatspi.STATE_PRESSED) for node in acted_on))
    press(button)
    # Its click comes a moment later, from a timer, still under the box.
    wait_for("the new-game button's delayed click",
             lambda: not button.getState().contains(pyatspi.STATE_PRESSED))
    for _ in range(3):
        boxes = message_boxes(app, window)
        if not boxes:
            break
        if len(boxes) > 1:
            faults.append(f"{len(boxes)} message boxes are open")
        press(next(n for n in descendants(boxes[-1]) if n.name == "OK"))
        wait_for("the box to close", lambda: len(message_boxes(app, window)) < len(boxes))
    wait_for("the new score", lambda: score_of(window) != [line + "0" for line in SCORE])
    score = score_of(window)
    if score != [SCORE[0] + "1", SCORE[1] + "0"]:
        faults.append(f"one game won, and the score reads {score}")
    names = [c.name.split(": ")[1] for _, c in sorted(cells(window).items())]
    if names != ["X", "0", EMPTY, "0", "0", "0", "X", "X", "X"]:
        faults.append(f"the board after the box: {names}")
    if any(c.getState().contains(pyatspi.STATE_SENSITIVE) for c in cells(window).values()):
        faults.append("a cell can be pressed after the game")
    if computer_first.getState().contains(pyatspi.STATE_CHECKED):
        faults.append("the choice of who opens changed under the box")
    if not faults:
        print(f"under the box, nothing but «{TEXTS['new_game_name']}» offers an action,",
              "and it changes nothing;",
              "the game counts once:", ", ".join(score))
    return faults


if __name__ == "__main__":
    main()

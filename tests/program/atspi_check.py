#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays the game through AT-SPI, as a screen reader's user would.

Usage: atspi_check.py GAME [LANGUAGE], LANGUAGE ru (the default) or another of
app/languages/languages.txt.
Starts the game under Xvfb with a session bus and the AT-SPI bus.
Finds its nine cells by name, checks their states and actions, presses the new-game button and
then the first cell of the scenario's won game, and sees the person's mark and the computer's
answer in the cells' names. Then it wins that game by presses and, while the message box is
open, presses a free cell and the new-game button:
none of that may reach the window, and the press that ends the game must answer before the box
is closed. Only cells whose names change may be announced as renamed.
"""
import sys

from findings import Failed, main, wait_for
from harness import Session
from scenario import Scenario, fill

LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "ru"
SCENARIO = Scenario(LANGUAGE)
WON = SCENARIO.games["won"]


def find_game(game):
    return wait_for("the game on the accessibility bus", lambda: game_window(SCENARIO.heard_title),
                    timeout=20, process=game)


def cells(window):
    found = {}
    for node in descendants(window):
        for k in range(1, 10):
            if node.name.startswith(SCENARIO.cell_name(k, "")):
                found[k] = node
    return found


def score_of(window):
    lines = [fill(line, "") for line in SCENARIO.window["score lines"]]
    return [n.name for n in descendants(window) if n.name.startswith(tuple(lines))]


RENAMED = []


def record_renamed_cell(event):
    if event.source is not None and any(event.source.name.startswith(SCENARIO.cell_name(k, ""))
                                        for k in range(1, 10)):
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


def check():
    with Session(language=LANGUAGE) as session:
        session.x_server()
        session.session_bus()
        session.accessibility_bus()
        session.join()
        global pyatspi, GLib, actions, descendants, game_window, message_boxes, press
        import pyatspi
        from gi.repository import GLib
        from atspi_driver import actions, descendants, game_window, message_boxes, press
        # Listening before the game starts: it learns of its listeners when it starts.
        pyatspi.Registry.registerEventListener(record_renamed_cell,
                                               "object:property-change:accessible-name")
        play(session.start("game", [sys.argv[1]], stdout=None))


def play(game):
    app, window = find_game(game)
    board = cells(window)
    if sorted(board) != list(range(1, 10)):
        raise Failed(f"the cells found: {sorted(board)}")
    for k, cell in board.items():
        if cell.name != SCENARIO.cell_name(k):
            raise Failed(f"cell {k} is named {cell.name!r}")
        # By the role's number: its name differs between versions of at-spi2-core.
        if cell.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            raise Failed(f"cell {k} is a {cell.getRoleName()} (role {int(cell.getRole())})")
        if cell.getState().contains(pyatspi.STATE_SENSITIVE) or "Press" in actions(cell):
            raise Failed(f"cell {k} can be pressed before a game")
    print("nine empty cells, none pressable before a game")

    button = next(n for n in descendants(window) if n.name == SCENARIO.new_game)
    press(button)
    wait_for("the cells to open", lambda: all(
        c.getState().contains(pyatspi.STATE_SENSITIVE) and "Press" in actions(c)
        for c in cells(window).values()))
    print("a new game opens all nine cells")

    click, answer = WON.turns[0]
    press(cells(window)[click])
    wait_for("the marks", lambda: cells(window)[click].name == x_in(click)
             and cells(window)[answer].name == o_in(answer))
    played = cells(window)[click]
    if played.getState().contains(pyatspi.STATE_SENSITIVE) or "Press" in actions(played):
        raise Failed("a played cell can still be pressed")
    print(f"pressing cell {click} plays X there, and the computer answers on cell {answer}")
    score = score_of(window)
    if score != SCENARIO.score(0, 0, 0):
        raise Failed(f"the score reads {score}")
    print("the score reads", ", ".join(score))

    faults = win_with_presses_under_the_box(app, window, button)
    if faults:
        raise Failed("\n".join(faults))


def x_in(cell):
    return SCENARIO.cell_name(cell, SCENARIO.window["person's mark"])


def o_in(cell):
    return SCENARIO.cell_name(cell, SCENARIO.window["computer's mark"])


def win_with_presses_under_the_box(app, window, button):
    faults = []
    renamed_cells()
    press(button)
    first, answer = WON.turns[0]
    wait_for("a new game", lambda: cells(window)[first].name == SCENARIO.cell_name(first))
    # A name-changed event only for a name that changed.
    renamed = {"new game": renamed_cells()}
    expected = {"new game": sorted([SCENARIO.cell_name(first), SCENARIO.cell_name(answer)])}
    for k, answer in WON.turns[:-1]:
        press(cells(window)[k])
        wait_for(f"X on cell {k}", lambda: cells(window)[k].name == x_in(k)
                 and cells(window)[answer].name == o_in(answer))
        renamed[k] = renamed_cells()
        expected[k] = sorted([x_in(k), o_in(answer)])
    if renamed != expected:
        faults.append(f"cells renamed: {renamed}, not {expected}")
    else:
        print("only cells whose names change are announced as renamed")
    # A press that waited for the box to be closed would time out here.
    pyatspi.setTimeout(5000, 5000)
    try:
        press(cells(window)[WON.clicks[-1]])
        print("the press that ends the game answers at once")
    except GLib.Error as error:
        faults.append(f"the press that ends the game did not answer: {error.message}")
    wait_for("the message box", lambda: message_boxes(app, window))
    # Nothing under the box offers an action; where something still does, it must change nothing.
    computer_first = next(n for n in descendants(window) if n.name == SCENARIO.items[1]
                          and n.getRole() == pyatspi.ROLE_RADIO_BUTTON)
    final = WON.board(len(WON.turns))
    free = next(k for k in range(1, 10) if k not in final)
    acted_on = []
    for node in (cells(window)[free], computer_first):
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
        ok = SCENARIO.window["message button"]
        press(next(n for n in descendants(boxes[-1]) if n.name == ok))
        wait_for("the box to close", lambda: len(message_boxes(app, window)) < len(boxes))
    wait_for("the new score", lambda: score_of(window) != SCENARIO.score(0, 0, 0))
    score = score_of(window)
    if score != SCENARIO.score(1, 0, 0):
        faults.append(f"one game won, and the score reads {score}")
    names = [c.name for _, c in sorted(cells(window).items())]
    if names != [SCENARIO.cell_name(k, final.get(k)) for k in range(1, 10)]:
        faults.append(f"the board after the box: {names}")
    if any(c.getState().contains(pyatspi.STATE_SENSITIVE) for c in cells(window).values()):
        faults.append("a cell can be pressed after the game")
    if computer_first.getState().contains(pyatspi.STATE_CHECKED):
        faults.append("the choice of who opens changed under the box")
    if not faults:
        print(f"under the box, nothing but «{SCENARIO.new_game}» offers an action, and it",
              "changes nothing;",
              "the game counts once:", ", ".join(score))
    return faults


if __name__ == "__main__":
    main(check)

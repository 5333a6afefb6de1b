#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Input that quick hands queue behind the click that closes the message box, under Xvfb and
openbox: it must count as it would once the finished game's handler has returned. Each round
wins the scenario's won game with the digits and, with the box open, queues Return for the box
and then the round's clicks:
- on the free cells: the finished game is counted once, and no mark lands on its board;
- on «Новая игра», then on the won game's first cell: the new game stays alive, and the click
  plays in it.
The rounds run with the game stopped (SIGSTOP) while the input is queued, then let go on
(SIGCONT); and again with the game at nice 19 on one core that a busy loop takes meanwhile.
The window is read over AT-SPI, once the game is quiet.

Usage: queued_input_check.py GAME_BINARY
"""
import os
import signal
import sys
import time

from findings import Failed, main, wait_for, wait_for_steady
from harness import Session
from scenario import Scenario, fill

SCENARIO = Scenario()
WON = SCENARIO.games["won"]
FINAL = WON.board(len(WON.turns))
FREE = [cell for cell in range(1, 10) if cell not in FINAL]
FIRST = WON.turns[0][0]
LOADED_S = 1  # how long the busy loop shares the game's core after the input

# What each round queues behind Return, and the board it leaves, as cell numbers to marks.
ROUNDS = [
    ("clicks on the free cells", [("cells", cell) for cell in FREE], FINAL, False),
    (f"«{SCENARIO.new_game}», then a click on the first cell", [("new game", None), ("cells", FIRST)],
     WON.board(1), True),
]


def check():
    binary = sys.argv[1]
    core = min(os.sched_getaffinity(0))
    with Session() as session:
        session.x_server()
        session.session_bus()
        session.accessibility_bus()
        session.window_manager("openbox")
        session.join()
        global pyatspi
        import pyatspi
        from atspi_driver import descendants, game_window, message_boxes
        game = session.start("game", ["taskset", "-c", str(core), "nice", "-n", "19", binary])
        busy = session.start("busy loop", ["taskset", "-c", str(core), "sh", "-c",
                                           "while :; do :; done"])
        os.kill(busy.pid, signal.SIGSTOP)
        xdotool = session.xdotool
        app, window = wait_for("the game on the accessibility bus",
                               lambda: game_window(SCENARIO.heard_title), timeout=20, process=game)
        main_window = wait_for(f"a window titled {SCENARIO.title}", lambda: (
            lambda found: found[0] if len(found) == 1 else None)(
                session.windows(game, SCENARIO.title)), process=game)

        def cells():
            found = {}
            for node in descendants(window):
                for cell in range(1, 10):
                    if node.name.startswith(SCENARIO.cell_name(cell, "")):
                        found[cell] = node
            return found

        def board():
            """Each cell's name, and whether it can be pressed."""
            return [(node.name, node.getState().contains(pyatspi.STATE_SENSITIVE))
                    for _, node in sorted(cells().items())]

        def expected_board(marks, playing):
            return [(SCENARIO.cell_name(cell, marks.get(cell)), playing and cell not in marks)
                    for cell in range(1, 10)]

        def score():
            lines = [fill(line, "") for line in SCENARIO.window["score lines"]]
            return [node.name for node in descendants(window)
                    if node.name.startswith(tuple(lines))]

        def click(control, cell):
            x, y = SCENARIO.centre(control, cell)
            return ["mousemove", "--window", main_window, str(x), str(y), "click", "1"]

        def box_window():
            found = [w for w in session.windows(game, SCENARIO.title) if w != main_window]
            return found[0] if found else None

        def quiet():
            """The window once nothing has changed for a while, with no box open."""
            return wait_for_steady("the game to be quiet", lambda: (
                not message_boxes(app, window)) and (board(), score()), apart=0.3,
                timeout=30, process=game)

        faults = []
        won = 0
        for queued_how, hold in [("with the game stopped", stop), ("with the game loaded", load)]:
            for what, clicks, marks, playing in ROUNDS:
                xdotool(*click("new game", None))
                wait_for("a new game", lambda: board() == expected_board({}, True), timeout=20,
                         process=game)
                xdotool("windowactivate", "--sync", main_window)
                for cell in WON.clicks:
                    xdotool("key", str(cell))
                    wait_for(f"the X in cell {cell}", lambda: cells()[cell].name ==
                             SCENARIO.cell_name(cell, "X") or message_boxes(app, window),
                             timeout=20, process=game)
                box = wait_for("the message box", box_window, timeout=20, process=game)
                # Out of the way of the board, so that the clicks reach the window under it.
                xdotool("windowmove", "--sync", box, "0", "0")
                xdotool("windowactivate", "--sync", box)
                with hold(game, busy):
                    xdotool("key", "Return", *[word for control, cell in clicks
                                               for word in click(control, cell)])
                won += 1
                seen_board, seen_score = quiet()
                round_name = f"{what}, queued {queued_how}"
                if seen_score != SCENARIO.score(won, 0, 0):
                    faults.append(f"{round_name}: {won} games won, and the score reads "
                                  f"{seen_score}")
                    won = int(seen_score[0].split()[-1])
                if seen_board != expected_board(marks, playing):
                    faults.append(f"{round_name}: the board reads {seen_board}")
                if not faults:
                    print(f"{round_name}: the game counted once, the board as it should be")
        if faults:
            raise Failed("\n".join(faults))


class stop:
    """The game stopped while the input is queued."""

    def __init__(self, game, _):
        self.game = game

    def __enter__(self):
        os.kill(self.game.pid, signal.SIGSTOP)

    def __exit__(self, *_):
        os.kill(self.game.pid, signal.SIGCONT)


class load:
    """The game's core taken by a busy loop while the input is queued, and a moment after."""

    def __init__(self, _, busy):
        self.busy = busy

    def __enter__(self):
        os.kill(self.busy.pid, signal.SIGCONT)

    def __exit__(self, *_):
        time.sleep(LOADED_S)
        os.kill(self.busy.pid, signal.SIGSTOP)


if __name__ == "__main__":
    main(check)

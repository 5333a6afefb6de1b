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
(SIGCONT); and again with the game's core shared with busy loops meanwhile. The window is read
over AT-SPI, once the game is quiet.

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
# The loops that share the game's core while the input is queued, leaving it a ninth of it, and
# how long they run after the input.
BUSY_LOOPS = 8
LOADED_S = 1

# What each round queues behind Return, the board it leaves, as cell numbers to marks, and
# whether a game is on then.
ROUNDS = [
    ("clicks on the free cells", [("cells", cell) for cell in FREE], FINAL, False),
    (f"«{SCENARIO.new_game}», then a click on the first cell",
     [("new game", None), ("cells", FIRST)], WON.board(1), True),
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
        global pyatspi, descendants, game_window, message_boxes
        import pyatspi
        from atspi_driver import descendants, game_window, message_boxes
        process = session.start("game", ["taskset", "-c", str(core), binary])
        busy = [session.start("busy loop", ["taskset", "-c", str(core), "sh", "-c",
                                            "while :; do :; done"]) for _ in range(BUSY_LOOPS)]
        for loop in busy:
            os.kill(loop.pid, signal.SIGSTOP)
        try:
            game = Game(session, process)
            faults = [fault for hold in (Stopped(process), Loaded(busy))
                      for fault in game.rounds(hold)]
        finally:
            # Stopped, they would take the session's SIGTERM only once let go on.
            for loop in busy:
                os.kill(loop.pid, signal.SIGCONT)
        if faults:
            raise Failed("\n".join(faults))


class Game:
    """The running game, driven through the X server and read over AT-SPI."""

    def __init__(self, session, process):
        self.session = session
        self.process = process
        self.won = 0
        self.app, self.window = wait_for("the game on the accessibility bus",
                                         lambda: game_window(SCENARIO.heard_title), timeout=20,
                                         process=process)
        self.main_window = wait_for(f"a window titled {SCENARIO.title}", lambda: (
            lambda found: found[0] if len(found) == 1 else None)(self.x_windows()),
            process=process)

    def rounds(self, hold):
        """Plays each round with the input queued as hold has it; returns what went wrong."""
        faults = []
        for what, clicks, marks, playing in ROUNDS:
            self.win_to_the_box()
            box = wait_for("the message box", self.box_window, timeout=20, process=self.process)
            # Out of the way of the board, so that the clicks reach the window under it.
            self.xdotool("windowmove", "--sync", box, "0", "0")
            self.xdotool("windowactivate", "--sync", box)
            with hold:
                self.xdotool("key", "Return", *[word for control, cell in clicks
                                                for word in self.click(control, cell)])
            self.won += 1
            board, score = wait_for_steady("the game to be quiet", lambda: (
                not message_boxes(self.app, self.window)) and (self.board(), self.score()),
                apart=0.3, timeout=30, process=self.process)
            name = f"{what}, queued {hold}"
            if score != SCENARIO.score(self.won, 0, 0):
                faults.append(f"{name}: {self.won} games won, and the score reads {score}")
                self.won = int(score[0].split()[-1])
            if board != expected_board(marks, playing):
                faults.append(f"{name}: the board reads {board}")
            if not faults:
                print(f"{name}: the game counted once, the board as it should be")
        return faults

    def win_to_the_box(self):
        """A new game, won with the digits up to its message box."""
        self.xdotool(*self.click("new game", None))
        wait_for("a new game", lambda: self.board() == expected_board({}, True), timeout=20,
                 process=self.process)
        self.xdotool("windowactivate", "--sync", self.main_window)
        for cell in WON.clicks:
            self.xdotool("key", str(cell))
            wait_for(f"the X in cell {cell}", lambda: self.cells()[cell].name ==
                     SCENARIO.cell_name(cell, "X") or message_boxes(self.app, self.window),
                     timeout=20, process=self.process)

    def xdotool(self, *words):
        return self.session.xdotool(*words)

    def x_windows(self):
        return self.session.windows(self.process, SCENARIO.title)

    def box_window(self):
        found = [window for window in self.x_windows() if window != self.main_window]
        return found[0] if found else None

    def click(self, control, cell):
        x, y = SCENARIO.centre(control, cell)
        return ["mousemove", "--window", self.main_window, str(x), str(y), "click", "1"]

    def cells(self):
        found = {}
        for node in descendants(self.window):
            for cell in range(1, 10):
                if node.name.startswith(SCENARIO.cell_name(cell, "")):
                    found[cell] = node
        return found

    def board(self):
        """Each cell's name, and whether it can be pressed."""
        return [(node.name, node.getState().contains(pyatspi.STATE_SENSITIVE))
                for _, node in sorted(self.cells().items())]

    def score(self):
        lines = tuple(fill(line, "") for line in SCENARIO.window["score lines"])
        return [node.name for node in descendants(self.window) if node.name.startswith(lines)]


def expected_board(marks, playing):
    return [(SCENARIO.cell_name(cell, marks.get(cell)), playing and cell not in marks)
            for cell in range(1, 10)]


class Stopped:
    """The game stopped while the input is queued."""

    def __init__(self, process):
        self.process = process

    def __str__(self):
        return "with the game stopped"

    def __enter__(self):
        os.kill(self.process.pid, signal.SIGSTOP)

    def __exit__(self, *_):
        os.kill(self.process.pid, signal.SIGCONT)


class Loaded:
    """The game's core shared with busy loops while the input is queued, and a moment after."""

    def __init__(self, busy):
        self.busy = busy

    def __str__(self):
        return "with the game's core busy"

    def __enter__(self):
        for loop in self.busy:
            os.kill(loop.pid, signal.SIGCONT)

    def __exit__(self, *_):
        time.sleep(LOADED_S)
        for loop in self.busy:
            os.kill(loop.pid, signal.SIGSTOP)


if __name__ == "__main__":
    main(check)

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The board by keyboard and the keys every desktop program answers, through real input under
Xvfb and openbox, in one language (ru unless named; ar is mirrored):
- Return on the new-game button, which has the focus at start, two Tabs to the board, and the
  scenario's won game played by the arrows and Return: the cursor's frame must show on each
  cell the arrows lead to, in the language's reading order, that cell alone must be told over
  AT-SPI as focused, by its name, and each Return must put the mark there, as the screen shows;
  Return closes the message box at the end;
- F1 must start the desktop's help viewer on the manual's address: GNOME's, yelp, where both
  stand-ins are on PATH, and KDE's, khelpcenter, first under KDE; with no viewer, F1 must say
  so in one line on stderr, and open no window;
- Ctrl+Q must end the game, with status 0.

Usage: keyboard_check.py GAME_BINARY [LANGUAGE]
"""
import os
import stat
import sys

from findings import Failed, main, wait_for
from harness import Session
from scenario import Scenario
from x_client import python_xlib, x_screenshot

SILVER = (192, 192, 192)
MANUAL = "man:krestiki-noliki(6)"
VIEWERS = ("yelp", "khelpcenter")


def stand_ins(folder, names):
    """Programs on PATH named as the help viewers, each writing its arguments to NAME.argv."""
    os.makedirs(folder, exist_ok=True)
    for name in names:
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$@" > "{path}.argv"\n')
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return folder


def started_with(folder, name):
    try:
        with open(os.path.join(folder, name + ".argv"), encoding="utf-8") as argv:
            return argv.read().splitlines()
    except FileNotFoundError:
        return None


class Game:
    """The game on the session's screen, with what its window shows."""

    def __init__(self, session, scenario, binary, name, env):
        self.session, self.scenario, self.name = session, scenario, name
        self.process = session.start(name, [binary], env=env)
        self.window = wait_for(f"a window titled {scenario.title}",
                               lambda: self.windows()[0] if len(self.windows()) == 1 else None,
                               process=self.process)
        self.session.xdotool("windowactivate", "--sync", self.window)

    def windows(self):
        return self.session.windows(self.process, self.scenario.title)

    def key(self, *keys):
        self.session.xdotool("key", "--delay", "30", *keys)

    def client(self):
        x = python_xlib().display.Display(self.session.env["DISPLAY"])
        try:
            window = x.create_resource_object("window", int(self.window))
            corner = window.translate_coords(x.screen().root, 0, 0)
            geometry = window.get_geometry()
            return -corner.x, -corner.y, geometry.width, geometry.height
        finally:
            x.close()

    def cells(self):
        """Each cell's rectangle in the window, mirrored right to left, and the window's pixels."""
        x, y, width, height = self.client()
        _, _, rows = x_screenshot(self.session.env["DISPLAY"], (x, y, width, height))
        rects = []
        for left, top, cell_width, cell_height in self.scenario.layout["cells"]:
            if self.scenario.right_to_left:
                left = width - left - cell_width
            rects.append((left, top, cell_width, cell_height))
        return rects, rows

    def framed(self):
        """The cells whose top edge shows the cursor's frame."""
        rects, rows = self.cells()
        return {cell for cell, (left, top, width, _) in enumerate(rects, 1)
                if tuple(rows[top][3 * (left + width // 2):3 * (left + width // 2) + 3]) != SILVER}

    def marked(self):
        """The cells that show a mark inside the frame's room."""
        rects, rows = self.cells()
        return {cell for cell, (left, top, width, height) in enumerate(rects, 1)
                if {tuple(rows[row][3 * column:3 * column + 3])
                    for row in range(top + 4, top + height - 4)
                    for column in range(left + 4, left + width - 4)} != {SILVER}}

    def ended(self, what):
        wait_for(what, lambda: self.process.poll() is not None, process=None)
        if self.process.returncode != 0:
            raise Failed(f"{what}: the game ended with status {self.process.returncode}; it "
                         f"wrote: {self.session.output(self.name)}")


def arrows(scenario, start, target):
    """The arrow keys that take the cursor from cell start to cell target: Right goes to the
    next cell left to right, Left right to left."""
    ahead, back = ("Left", "Right") if scenario.right_to_left else ("Right", "Left")
    rows = (target - 1) // 3 - (start - 1) // 3
    columns = (target - 1) % 3 - (start - 1) % 3
    return (["Down"] * rows + ["Up"] * -rows + [ahead] * columns + [back] * -columns)


def check():
    binary = sys.argv[1]
    language = sys.argv[2] if len(sys.argv) > 2 else "ru"
    scenario = Scenario(language)
    won = scenario.games["won"]
    with Session(language=language) as session:
        session.x_server()
        session.session_bus()
        session.window_manager("openbox")
        session.accessibility_bus()
        session.join()
        import pyatspi
        from atspi_driver import descendants, game_window
        path = os.environ.get("PATH", "/usr/bin:/bin")
        both = stand_ins(session.path("both"), VIEWERS)
        game = Game(session, scenario, binary, "game",
                    {"PATH": f"{both}:{path}", "XDG_CURRENT_DESKTOP": "GNOME"})

        _, window = wait_for("the game on the accessibility bus",
                             lambda: game_window(scenario.heard_title), timeout=20,
                             process=game.process)

        def focused_cells():
            """The cells a screen reader is told have the focus, by their names."""
            names = tuple(scenario.cell_name(k, "") for k in range(1, 10))
            return [node.name for node in descendants(window) if node.name.startswith(names)
                    and node.getState().contains(pyatspi.STATE_FOCUSED)]

        def heard_on(cell, turn):
            heard = scenario.cell_name(cell, won.board(turn).get(cell))
            wait_for(f"{heard} heard as focused", lambda: focused_cells() == [heard],
                     process=game.process)

        game.key("Return")
        if focused_cells():
            raise Failed(f"cells heard as focused before the board has the focus: "
                         f"{focused_cells()}")
        game.key("Tab", "Tab")
        cursor = scenario.board_start
        wait_for(f"the cursor's frame on cell {cursor} after two Tabs",
                 lambda: game.framed() == {cursor}, process=game.process)
        heard_on(cursor, 0)
        for turn, cell in enumerate(won.clicks):
            moves = arrows(scenario, cursor, cell)
            if moves:
                game.key(*moves)
            try:
                wait_for(f"the cursor's frame on cell {cell} after {' '.join(moves) or 'nothing'}",
                         lambda: game.framed() == {cell}, process=game.process)
            except Failed as failure:
                raise Failed(f"{failure}; framed: {sorted(game.framed())}") from None
            heard_on(cell, turn)
            cursor = cell
            game.key("Return")
            if turn + 1 < len(won.clicks):
                shown = set(won.board(turn + 1))
                wait_for(f"the marks of turn {turn + 1} after Return on cell {cell}",
                         lambda: game.marked() == shown, process=game.process)

        def box():
            found = [window for window in game.windows() if window != game.window]
            return found[0] if found else None
        wait_for("the message box at the end of the game won by the keys", box,
                 process=game.process)
        session.xdotool("windowactivate", "--sync", box(), "key", "Return")
        wait_for("Return to close the message box", lambda: box() is None, process=game.process)
        shown = set(won.board(len(won.clicks)))
        wait_for("the won game's marks once the box has closed",
                 lambda: game.marked() == shown, process=game.process)
        print(f"{language}: a game won by Tab, the arrows and Return")

        session.xdotool("windowactivate", "--sync", game.window)
        game.key("F1")
        told = wait_for("yelp started by F1", lambda: started_with(both, "yelp"),
                        process=game.process)
        if told != [MANUAL] or started_with(both, "khelpcenter") is not None:
            raise Failed(f"F1 started yelp with {told} and khelpcenter with "
                         f"{started_with(both, 'khelpcenter')}, not yelp with {MANUAL}")
        game.key("ctrl+q")
        game.ended("Ctrl+Q to end the game")
        print(f"{language}: F1 started yelp on {MANUAL}; Ctrl+Q ended the game")

        kde = stand_ins(session.path("kde"), VIEWERS)
        game = Game(session, scenario, binary, "game-kde",
                    {"PATH": f"{kde}:{path}", "XDG_CURRENT_DESKTOP": "KDE"})
        game.key("F1")
        told = wait_for("khelpcenter started by F1 under KDE",
                        lambda: started_with(kde, "khelpcenter"), process=game.process)
        if told != [MANUAL] or started_with(kde, "yelp") is not None:
            raise Failed(f"F1 under KDE started khelpcenter with {told} and yelp with "
                         f"{started_with(kde, 'yelp')}")
        game.key("ctrl+q")
        game.ended("Ctrl+Q to end the game under KDE")
        print(f"{language}: F1 under KDE started khelpcenter on {MANUAL}")

        # No viewer anywhere on PATH: only the game's own folder and a bare one.
        bare = stand_ins(session.path("none"), ())
        game = Game(session, scenario, binary, "game-none", {"PATH": bare})
        game.key("F1")
        wait_for("F1 without a viewer to say so", lambda: session.output("game-none") != "nothing",
                 process=game.process)
        if len(game.windows()) != 1:
            raise Failed("F1 without a viewer opened a window")
        game.key("ctrl+q")
        game.ended("Ctrl+Q to end the game without a viewer")
        said = session.output("game-none").splitlines()
        if len(said) != 1 or "yelp" not in said[0] or "khelpcenter" not in said[0]:
            raise Failed(f"F1 without a viewer said {said}, not one line naming the viewers")
        print(f"{language}: F1 without a viewer said: {said[0]}")


if __name__ == "__main__":
    main(check)

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays a game with the keys while Orca runs, and reads in Orca's log what it said to the player.

Usage: orca_check.py GAME [LANGUAGE], LANGUAGE ru (the default) or another of app/languages/languages.txt, the game's and Orca's.
Starts a virtual X server, a session bus, the AT-SPI bus, a window manager, Orca (through
orca_driver.py) and the game; presses Enter on the new-game button, plays the
scenario's won game with the digit keys, closes the box with Enter, walks the tab order, the
board's cursor on to the next cell too, and starts a game that the computer opens. After each key it prints what Orca said, and fails when a
move, the result or the score went unsaid, in part or out of order, or when the game wrote
anything to stderr.
  KN_ORCA_LOG=FILE   keeps Orca's debug log in FILE, with Orca's own output, the window
                     manager's and the game's stderr beside it (FILE.orca-output,
                     FILE.openbox-output, FILE.game-stderr)

What Orca says is taken as one text per key: releases word roles differently ("push button",
"button") and split a notification into utterances differently, and neither matters to a
listener; the game's own words, whole and in their order, do.
"""
import os
import re
import shutil
import subprocess
import sys

from findings import Failed, FollowedFile, main, until_quiet, wait_for
from harness import Session
from scenario import Scenario

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")


def steps(scenario):
    """Each key, and the texts that Orca must say after it, in this order."""
    won = scenario.games["won"]
    said = [("Return", [scenario.said_at_new_game(won)])]
    for click, answer in won.turns[:-1]:
        said.append((str(click), [scenario.said_after(click, answer)]))
    # The last move before the box that ends the game.
    said.append((str(won.clicks[-1]), [scenario.said_after(*won.turns[-1]),
                                       scenario.said_of_message(won)]))
    # Back in the game's window, the result and the new score.
    said.append(("Return", [scenario.heard_title, scenario.said_result(won, (1, 0, 0))]))
    chosen = 0
    stops = scenario.tab_stops
    # The board as the won game left it: the cell under the cursor, then the next one.
    board = won.board(len(won.turns))
    for stop in stops[1:] + stops[:1]:
        if stop == "board":
            start = scenario.board_start
            said.append(("Tab", [scenario.cell_name(start, board.get(start))]))
            ahead = "Left" if scenario.right_to_left else "Right"
            said.append((ahead, [scenario.cell_name(start + 1, board.get(start + 1))]))
            continue
        said.append(("Tab", [scenario.stop_name(stop, chosen)]))
        if stop == "first move":
            chosen = 1
            said.append(("Down", [scenario.items[chosen]]))
    opens = scenario.games["computer opens"]
    said.append(("Return", [scenario.said_at_new_game(opens)]))
    said.append((str(opens.clicks[0]), [scenario.said_after(*opens.turns[0])]))
    return said


class Speech:
    def __init__(self, path):
        self.log = FollowedFile(path)
        self.said = []

    def read(self):
        for line in self.log.new_lines():
            match = SPEECH.search(line.decode("utf-8", errors="replace"))
            if match:
                self.said.append(match.group(1).strip())

    def text(self, since):
        """What was said from utterance `since` on, as one text with single spaces."""
        return " ".join(" ".join(self.said[since:]).split())

    def wait_for(self, expected, since=0, timeout=10):
        """Waits until the text said from `since` on holds each of `expected`, in order."""
        return self.wait(lambda: follows(self.text(since), expected), timeout)

    def wait(self, condition, timeout=10):
        """Whether condition() holds, read on for up to timeout seconds."""
        try:
            return wait_for("what Orca says", lambda: self.read() or condition(), timeout)
        except Failed:
            return False

    def settle(self):
        """Reads on until Orca has said nothing more for a moment."""
        until_quiet(lambda: self.read() or len(self.said))


def follows(text, expected):
    position = 0
    for want in expected:
        position = text.find(want, position)
        if position < 0:
            return False
        position += len(want)
    return True


def play(session, scenario, speech, since):
    """Plays from the game's start; `since` is the first utterance after it."""
    if not speech.wait_for([scenario.heard_title, scenario.new_game], since):
        raise Failed(f"Orca did not present the game's window: {speech.said}")
    speech.settle()
    failures = []
    for key, expected in steps(scenario):
        since = len(speech.said)
        subprocess.run(["xdotool", "key", key], check=True, env=session.env)
        heard = speech.wait_for(expected, since)
        speech.settle()
        print(f"{key}: " + " | ".join(speech.said[since:]))
        if not heard:
            # The steps after a miss would each wait in vain, past CTest's timeout: stop here.
            failures.append(f"after {key}, Orca did not say {expected}, in this order")
            break
    return failures


def check():
    game = sys.argv[1]
    language = sys.argv[2] if len(sys.argv) > 2 else "ru"
    scenario = Scenario(language)
    kept = os.environ.get("KN_ORCA_LOG")
    with Session(home=True, language=language) as session:
        try:
            failures, written = run(session, scenario, game, kept or session.path("orca.log"))
        finally:
            if kept:
                for name, suffix in (("orca", "orca-output"), ("openbox", "openbox-output"),
                                     ("game", "game-stderr")):
                    if os.path.exists(session.path(name + ".log")):
                        shutil.copy(session.path(name + ".log"), f"{kept}.{suffix}")
    if written:
        failures.append(f"the game wrote {len(written)} lines to stderr under Orca, first:\n" +
                        "\n".join(written[:10]))
    if failures:
        raise Failed("\n".join(failures))
    print("Orca said every move, the result and the new score")


def run(session, scenario, game, log):
    session.x_server()
    session.session_bus()
    session.accessibility_bus()
    session.window_manager("openbox")
    # A log left from an earlier run would be read as this one's.
    if os.path.exists(log):
        os.remove(log)
    driver = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_driver.py")
    orca = session.start("orca", ["/usr/bin/python3", driver, log])
    speech = Speech(log)
    # Orca greets the listener once it listens; the words depend on the release and language.
    speech.wait(lambda: speech.said or orca.poll() is not None)
    if not speech.said:
        raise Failed(f"Orca did not start; it wrote:\n{session.output('orca')}")
    since = len(speech.said)
    with open(session.path("game.log"), "w") as errors:
        process = session.start("game", [game], stdout=subprocess.DEVNULL, stderr=errors)
    failures = play(session, scenario, speech, since)
    session.stop(process)
    with open(session.path("game.log"), encoding="utf-8", errors="replace") as errors:
        return failures, errors.read().splitlines()


if __name__ == "__main__":
    main(check)

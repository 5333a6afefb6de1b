#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays a game with the keys while Orca runs, and reads in Orca's log what it said to the player.

Usage: orca_check.py GAME ORCA_LAUNCHER LOG, on a session bus and an X display of its own. Starts
a window manager, Orca and the game; presses Enter on the new-game button, plays the cells 1, 8, 7 and 9
with the digit keys, closes the box with Enter, and starts a game that the computer opens. After
each key it prints what Orca said, and fails when a move, the result or the score went unsaid,
in part or out of order, or when the game wrote anything to stderr.

What Orca says is taken as one text per key: releases word roles differently ("push button",
"button") and split a notification into utterances differently, and neither matters to a
listener; the game's own words, whole and in their order, do.
"""
import json
import os
import re
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")

# What the game says, in the language the check expects (KN_TEXTS, ru unless set).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts.json"),
          encoding="utf-8") as fixture:
    TEXTS = json.load(fixture)[os.environ.get("KN_TEXTS", "ru")]
MOVES = TEXTS["spoken_1879"]

# A key and the texts that Orca must say after it, in this order.
STEPS = [
    ("Return", [TEXTS["spoken_you_open"]]),
    ("1", [MOVES[0]]),
    ("8", [MOVES[1]]),
    ("7", [MOVES[2]]),
    # The last move before the box that ends the game.
    ("9", [MOVES[3], TEXTS["human_won"]]),
    # Back in the game's window, the result and the new score.
    ("Return", [TEXTS["title"], TEXTS["spoken_won"]]),
    ("Tab", [TEXTS["human"]]),
    ("Down", [TEXTS["computer"]]),
    ("Tab", [TEXTS["new_game_name"]]),
    ("Return", [TEXTS["spoken_computer_opens"]]),
    ("3", [TEXTS["spoken_computer_opens_3"]]),
]


class Speech:
    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.said = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return
        # Only whole lines: Orca may be writing the last one.
        end = text.rfind("\n") + 1
        self.offset += len(text[:end].encode("utf-8"))
        for line in text[:end].splitlines():
            match = SPEECH.search(line)
            if match:
                self.said.append(match.group(1).strip())

    def text(self, since):
        """What was said from utterance `since` on, as one text with single spaces."""
        return " ".join(" ".join(self.said[since:]).split())

    def wait_for(self, expected, since=0, timeout=10):
        """Waits until the text said from `since` on holds each of `expected`, in order."""
        return self.wait(lambda: follows(self.text(since), expected), timeout)

    def wait(self, condition, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            self.read()
            if condition():
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

    def settle(self, quiet=0.4, timeout=3):
        """Reads on until Orca has said nothing more for a moment."""
        deadline = time.monotonic() + timeout
        count = len(self.said)
        calm_since = time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - calm_since < quiet:
            time.sleep(0.05)
            self.read()
            if len(self.said) != count:
                count = len(self.said)
                calm_since = time.monotonic()


def follows(text, expected):
    position = 0
    for want in expected:
        position = text.find(want, position)
        if position < 0:
            return False
        position += len(want)
    return True


def wait_for_window_manager(manager, output, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and manager.poll() is None:
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True, text=True)
        if "window id" in probe.stdout:
            return
        time.sleep(0.1)
    ended = "ended" if manager.poll() is not None else f"did not start in {timeout} s"
    with open(output, encoding="utf-8", errors="replace") as said:
        sys.exit(f"the window manager {ended}; it wrote:\n" + (said.read()[-3000:] or "nothing"))


def play(speech, since):
    """Plays from the game's start; `since` is the first utterance after it."""
    if not speech.wait_for([TEXTS["title"], TEXTS["new_game_name"]], since):
        sys.exit(f"Orca did not present the game's window: {speech.said}")
    speech.settle()
    failures = []
    for key, expected in STEPS:
        since = len(speech.said)
        subprocess.run(["xdotool", "key", key], check=True)
        heard = speech.wait_for(expected, since)
        speech.settle()
        print(f"{key}: " + " | ".join(speech.said[since:]))
        if not heard:
            failures.append(f"after {key}, Orca did not say {expected}, in this order")
    return failures


def main():
    game, launcher, log = sys.argv[1:]
    orca_output = log + ".orca-output"
    game_errors = log + ".game-stderr"
    started = []
    failures = []
    try:
        manager_output = log + ".openbox-output"
        with open(manager_output, "w") as output:
            manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=output,
                                       stderr=subprocess.STDOUT)
        started.append(manager)
        wait_for_window_manager(manager, manager_output)
        # A log left from an earlier run would be read as this one's.
        if os.path.exists(log):
            os.remove(log)
        with open(orca_output, "w") as output:
            orca = subprocess.Popen(["/usr/bin/python3", launcher, log], stdout=output,
                                    stderr=subprocess.STDOUT)
        started.append(orca)
        speech = Speech(log)
        # Orca greets the listener once it listens; the words depend on the release and language.
        speech.wait(lambda: speech.said or orca.poll() is not None)
        if not speech.said:
            with open(orca_output, encoding="utf-8", errors="replace") as output:
                sys.exit("Orca did not start; it wrote:\n" + (output.read()[-3000:] or "nothing"))
        since = len(speech.said)
        with open(game_errors, "w") as errors:
            started.append(subprocess.Popen([game], stderr=errors))
        failures = play(speech, since)
    finally:
        for process in reversed(started):
            process.terminate()
        for process in reversed(started):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    with open(game_errors, encoding="utf-8", errors="replace") as errors:
        written = errors.read().splitlines()
    if written:
        failures.append(f"the game wrote {len(written)} lines to stderr under Orca, first:\n" +
                        "\n".join(written[:10]))
    if failures:
        sys.exit("\n".join(failures))
    print("Orca said every move, the result and the new score")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays a game with the keys while Orca runs, and reads in Orca's log what it said to the player.

Usage: orca_check.py GAME ORCA_LAUNCHER LOG, on a session bus and an X display of its own. Starts
a window manager, Orca and the game; presses Enter on «Новая игра», plays the cells 1, 8, 7 and 9
with the digit keys, closes the box with Enter, and starts a game that the computer opens. After
each key it prints what Orca said, and fails when a move, the result or the score went unsaid.
"""
import re
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")
SCORE = "Счет: Человек: 1, Компьютер: 0, Ничья: 0."

# A key and, in order, what Orca must say after it; a trailing "..." matches any ending.
STEPS = [
    ("Return", ["notification Новая игра, первый ход ваш."]),
    ("1", ["notification Вы: клетка 1. Компьютер: клетка 5."]),
    ("8", ["notification Вы: клетка 8. Компьютер: клетка 2."]),
    ("7", ["notification Вы: клетка 7. Компьютер: клетка 4."]),
    ("9", ["notification Вы: клетка 9. Компьютер: клетка 6.", "!!! Ты выиграл :( !!!"]),
    # The score is spoken once the main window is active again, or Orca would cut it off.
    ("Return", ["Крестики-нолики frame.",
                f"notification Вы: клетка 9. Компьютер: клетка 6. Ты выиграл. {SCORE}"]),
    ("Tab", ["Человек..."]),
    ("Down", ["Компьютер..."]),
    ("Tab", ["Новая игра push button."]),
    ("Return", ["notification Новая игра, первый ход компьютера. Компьютер: клетка 5."]),
    ("3", ["notification Вы: клетка 3. Компьютер: клетка 1."]),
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

    def wait_for(self, expected, since=0, timeout=10):
        """Waits until the lines said from `since` on contain `expected` in order."""
        deadline = time.monotonic() + timeout
        while True:
            self.read()
            if follows(self.said[since:], expected):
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


def matches(line, expected):
    return line.startswith(expected[:-3]) if expected.endswith("...") else line == expected


def follows(lines, expected):
    position = 0
    for want in expected:
        while position < len(lines) and not matches(lines[position], want):
            position += 1
        if position == len(lines):
            return False
        position += 1
    return True


def wait_for_window_manager(timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True, text=True)
        if "window id" in probe.stdout:
            return
        time.sleep(0.1)
    sys.exit("the window manager did not start")


def play(speech):
    if not speech.wait_for(["Screen reader on."]):
        sys.exit("Orca did not start")
    if not speech.wait_for(["Крестики-нолики frame.", "Новая игра push button."]):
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
            failures.append(f"after {key}, Orca did not say {expected}")
    return failures


def main():
    game, launcher, log = sys.argv[1:]
    started = []
    try:
        started.append(subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL))
        wait_for_window_manager()
        started.append(subprocess.Popen(["/usr/bin/python3", launcher, log],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        speech = Speech(log)
        if not speech.wait_for(["Screen reader on."]):
            sys.exit("Orca did not start")
        started.append(subprocess.Popen([game]))
        failures = play(speech)
    finally:
        for process in reversed(started):
            process.terminate()
        for process in reversed(started):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    if failures:
        sys.exit("\n".join(failures))
    print("Orca said every move, the result and the new score")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""The game as a screen reader sees it over AT-SPI: its window, its controls and their actions,
for the checks that play it that way."""
import json
import os
import sys
import time

import pyatspi

# What the game shows and says, in the language the check expects (KN_TEXTS, ru unless set).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts.json"),
          encoding="utf-8") as fixture:
    TEXTS = json.load(fixture)[os.environ.get("KN_TEXTS", "ru")]
TITLE = TEXTS["title"]


def cell_name(cell, content):
    """A cell as a screen reader finds it: its number, and its mark or the word for empty."""
    return TEXTS["cell"].replace("%1", str(cell)).replace("%2", content)


def wait_for(what, find, timeout=5):
    """What find() gives once it gives something; the check fails, naming what, if it never does."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {what}")


def game_window():
    """The game's application and its window, once they are on the bus; None before."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "krestiki-noliki":
            for window in app:
                if window is not None and window.name == TITLE:
                    return app, window
    return None


def message_boxes(app, window):
    return [w for w in app if w is not None and w != window
            and w.getState().contains(pyatspi.STATE_SHOWING)]


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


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

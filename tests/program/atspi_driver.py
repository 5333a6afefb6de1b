# SPDX-License-Identifier: MIT
"""Drives the game as a screen reader sees it over AT-SPI: its window, its controls and their
actions, for the checks that play it that way."""
import pyatspi

from findings import Failed, wait_for


def game_window(title):
    """The game's application and its window, once they are on the bus; None before."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "krestiki-noliki":
            for window in app:
                if window is not None and window.name == title:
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
    raise Failed(f"{node.name} cannot be pressed")


def named(window, name):
    return next((n for n in descendants(window) if n.name == name), None)


def press_once_offered(node):
    """A cell offers its press once a game has begun."""
    wait_for(f"{node.name} to take a press", lambda: "Press" in actions(node), timeout=20)
    press(node)


def win(scenario, app, window):
    """Presses «Новая игра», then the cells of the scenario's won game, and returns once a second
    window of the game, the message box, is showing."""
    press_once_offered(wait_for(scenario.new_game, lambda: named(window, scenario.new_game),
                                timeout=20))
    for cell in scenario.games["won"].clicks:
        press_once_offered(wait_for(f"cell {cell}",
                                    lambda: named(window, scenario.cell_name(cell)), timeout=20))
        mark = scenario.cell_name(cell, scenario.window["person's mark"])
        wait_for(f"the X in cell {cell}", lambda: named(window, mark)
                 or message_boxes(app, window), timeout=20)
    wait_for("the message box", lambda: message_boxes(app, window), timeout=20)

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game under a headless Weston compositor and checks, from the client's own protocol
log, that its window becomes a titled toplevel, is configured and gets a first frame; then wins
the scenario's game through AT-SPI and checks that the message box is a toplevel whose parent
is the game's window, which lets the compositor place it over that window. The log names
objects as xdg_toplevel@15 or, from libwayland 1.23 on, xdg_toplevel#15: both are read.

Usage: wayland_check.py GAME_BINARY APP_ID
  KN_WAYLAND_SCREENSHOTS=DIR   also saves the screen, as window.png and box.png, in DIR
"""
import os
import re
import subprocess
import sys

from harness import Failed, Session, main, wait_for
from scenario import Scenario

OBJECT = r"[@#]([0-9]+)"  # an object in a request, either way the log writes it


def requests(log):
    with open(log, encoding="utf-8", errors="replace") as file:
        return [line for line in file if " -> " in line]


def mapped(log, title, app_id):
    """The steps in their order: toplevel, title, app id, configure acknowledged, a frame."""
    steps = [r"-> xdg_surface" + OBJECT + r"\.get_toplevel",
             r"-> xdg_toplevel" + OBJECT + r"\.set_title\(" + re.escape(f'"{title}"') + r"\)",
             re.escape(f'set_app_id("{app_id}")'),
             r"-> xdg_surface" + OBJECT + r"\.ack_configure",
             r"-> wl_surface" + OBJECT + r"\.attach\(wl_buffer" + OBJECT,
             r"-> wl_surface" + OBJECT + r"\.commit\(\)"]
    step = 0
    for line in requests(log):
        if step < len(steps) and re.search(steps[step], line):
            step += 1
    return step == len(steps)


def toplevels(log):
    """The toplevel that each get_toplevel request made, in order, by its number."""
    made = r"-> xdg_surface" + OBJECT + r"\.get_toplevel\(new id xdg_toplevel" + OBJECT + r"\)"
    return [match.group(2) for line in requests(log) if (match := re.search(made, line))]


def parent_set(log, box, window):
    wanted = r"-> xdg_toplevel[@#]" + box + r"\.set_parent\(xdg_toplevel[@#]" + window + r"\)"
    return any(re.search(wanted, line) for line in requests(log))


def check():
    game, app_id = sys.argv[1:]
    scenario = Scenario()
    shots = os.environ.get("KN_WAYLAND_SCREENSHOTS")
    with Session() as session:
        session.session_bus()
        session.accessibility_bus()
        session.compositor("weston")
        log = session.path("client.log")
        with open(log, "w") as client_log:
            client = session.start("game", [game], env={"WAYLAND_DEBUG": "1"},
                                   stdout=subprocess.DEVNULL, stderr=client_log)

        def screenshot(name):
            if shots:
                os.makedirs(shots, exist_ok=True)
                session.screenshot(os.path.join(shots, name + ".png"))
                print(f"saved {shots}/{name}.png")

        try:
            wait_for("the game's window to map", lambda: mapped(log, scenario.title, app_id),
                     timeout=20, process=client)
        except Failed as failure:
            with open(log, encoding="utf-8", errors="replace") as said:
                words = [line for line in said if not line.startswith("[")][:20]
            raise Failed(f"{failure}: the game's window did not map under Wayland; the client "
                         "said:\n" + "".join(words))
        print("the game's window mapped under Wayland, titled and with its application id")
        screenshot("window")

        session.join()
        from atspi_driver import game_window, win
        app, window = wait_for("the game on the accessibility bus",
                               lambda: game_window(scenario.title), timeout=20, process=client)
        win(scenario, app, window)
        main_toplevel = toplevels(log)[0]

        def box_toplevel():
            made = toplevels(log)
            return made[1] if len(made) > 1 else None
        box = wait_for("the message box to make a toplevel of its own", box_toplevel, timeout=5)
        try:
            wait_for("the message box to name its parent",
                     lambda: parent_set(log, box, main_toplevel), timeout=5)
        except Failed:
            sent = [line for line in requests(log) if re.search(r"-> xdg_toplevel[@#]" + box
                                                                + r"\.", line)][:10]
            raise Failed(f"the message box's toplevel {box} did not name the game's, "
                         f"{main_toplevel}, as its parent; it sent:\n" + "".join(sent))
        print(f"the message box is a child of the game's window: xdg_toplevel {box}, "
              f"parent {main_toplevel}")
        screenshot("box")


if __name__ == "__main__":
    main(check)

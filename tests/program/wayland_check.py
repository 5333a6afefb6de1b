#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the game under a headless Weston compositor and checks, from the client's own protocol
log, that its window becomes a titled toplevel, is configured and gets a first frame; then wins
the scenario's game through AT-SPI and checks that the message box is a toplevel whose parent
is the game's window, which lets the compositor place it over that window.

Usage: wayland_check.py GAME_BINARY APP_ID
  KN_WAYLAND_SCREENSHOTS=DIR   also saves the screen, as window.png and box.png, in DIR
"""
import os
import re
import subprocess
import sys

from findings import Failed, main, wait_for
from harness import Session
from scenario import Scenario
from wayland_log import ProtocolLog


def check():
    game, app_id = sys.argv[1:]
    scenario = Scenario()
    shots = os.environ.get("KN_WAYLAND_SCREENSHOTS")
    with Session() as session:
        session.session_bus()
        session.accessibility_bus()
        session.compositor("weston")
        path = session.path("client.log")
        log = ProtocolLog(path)
        with open(path, "w") as client_log:
            client = session.start("game", [game], env={"WAYLAND_DEBUG": "1"},
                                   stdout=subprocess.DEVNULL, stderr=client_log)

        def screenshot(name):
            if shots:
                os.makedirs(shots, exist_ok=True)
                session.screenshot(os.path.join(shots, name + ".png"))
                print(f"saved {shots}/{name}.png")

        try:
            wait_for("the game's window to map", lambda: log.mapped(scenario.title, app_id),
                     timeout=20, process=client)
        except Failed as failure:
            words = [line + "\n" for line in log.text().splitlines()
                     if not line.startswith("[")][:20]
            raise Failed(f"{failure}: the game's window did not map under Wayland; the client "
                         "said:\n" + "".join(words))
        print("the game's window mapped under Wayland, titled and with its application id")
        screenshot("window")

        session.join()
        from atspi_driver import game_window, win
        app, window = wait_for("the game on the accessibility bus",
                               lambda: game_window(scenario.heard_title), timeout=20, process=client)
        win(scenario, app, window)
        main_toplevel = log.toplevels()[0][1]
        wait_for("the message box to make a toplevel of its own",
                 lambda: len(log.toplevels()) > 1, timeout=5)
        box = log.toplevels()[1][1]
        try:
            wait_for("the message box to name its parent",
                     lambda: log.parent_of(1) == main_toplevel, timeout=5)
        except Failed:
            sent = [line for line in log.requests() if re.search(r"-> xdg_toplevel[@#]" + box
                                                                 + r"\.", line)][:10]
            raise Failed(f"the message box's toplevel {box} did not name the game's, "
                         f"{main_toplevel}, as its parent; it sent:\n" + "".join(sent))
        print(f"the message box is a child of the game's window: xdg_toplevel {box}, "
              f"parent {main_toplevel}")
        screenshot("box")


if __name__ == "__main__":
    main(check)

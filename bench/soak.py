#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A long run of the real program: whole games played with the keys as a person types them, the
recorded games the scenario picks, won, lost and drawn in turn, under Xvfb and openbox. Every
so many games it reports the score as the window tells it to a screen reader, against the games
played, and the program's resident memory, open file descriptors and resources on the X server;
a score that is not the games played fails the run.

Usage: soak.py [--games N] [--every M] GAME
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "program"))
from findings import Failed, main, wait_for  # noqa: E402
from harness import Session  # noqa: E402
from scenario import Scenario  # noqa: E402
from x_client import python_xlib  # noqa: E402

RESULTS = ("won", "lost", "draw")


def process_figures(pid):
    """The resident memory in MiB and the count of open file descriptors."""
    with open(f"/proc/{pid}/status") as status:
        rss = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
    return rss / 1024, len(os.listdir(f"/proc/{pid}/fd"))


def x_resources(display, window):
    """What the X client that made the window holds on the X server: its resources by type, and
    the bytes of its pixmaps."""
    Xlib = python_xlib()
    from Xlib.ext import res
    x = Xlib.display.Display(display)
    try:
        for client in res.query_clients(x).clients:
            if client.resource_base == window & ~client.resource_mask:
                types = res.query_client_resources(x, client.resource_base).types
                held = {x.get_atom_name(kind.resource_type): kind.count for kind in types}
                pixmaps = res.query_client_pixmap_bytes(x, client.resource_base).bytes
                return held, pixmaps
    finally:
        x.close()
    raise Failed("no X client holds the game's window")


def check():
    parser = argparse.ArgumentParser()
    parser.add_argument("--games", type=int, default=3000)
    parser.add_argument("--every", type=int, default=250)
    parser.add_argument("game")
    args = parser.parse_args()
    scenario = Scenario("en")
    with Session(language="en") as session:
        session.x_server()
        session.session_bus()
        session.accessibility_bus()
        session.window_manager("openbox")
        session.join()
        from atspi_driver import descendants, game_window
        game = session.start("game", [args.game])

        xdotool = session.xdotool

        def windows():
            return session.windows(game, scenario.title)

        main_window = wait_for("the game's window", lambda: windows()
                               if len(windows()) == 1 else None, process=game)[0]
        _, accessible = wait_for("the game on the accessibility bus",
                                 lambda: game_window(scenario.title), timeout=60, process=game)

        def box():
            found = [window for window in windows() if window != main_window]
            return found[0] if found else None

        def score_shown():
            prefixes = tuple(line.split("%1")[0] for line in scenario.window["score lines"])
            return [node.name for node in descendants(accessible)
                    if node.name.startswith(prefixes)]

        counts = dict.fromkeys(RESULTS, 0)
        xdotool("windowactivate", "--sync", main_window)
        for played in range(1, args.games + 1):
            result = RESULTS[(played - 1) % len(RESULTS)]
            # Return on the button, which has the focus, starts a game; the digits play it.
            xdotool("key", "Return", *[str(cell) for cell in scenario.games[result].clicks])
            wait_for(f"the message box of game {played}", box, process=game)
            xdotool("windowactivate", "--sync", box(), "key", "Return")
            wait_for(f"the message box of game {played} to close", lambda: box() is None,
                     process=game)
            counts[result] += 1
            if played % args.every and played != args.games:
                continue
            expected = scenario.score(counts["won"], counts["lost"], counts["draw"])
            shown = wait_for(f"the score after game {played}", lambda: score_shown() == expected
                             and expected, process=game)
            rss, fds = process_figures(game.pid)
            held, pixmaps = x_resources(session.env["DISPLAY"], int(main_window))
            print(f"{played:6} games  score {', '.join(shown)}  RSS {rss:.1f} MiB  "
                  f"fds {fds}  X resources {sum(held.values())} "
                  f"({', '.join(f'{name} {count}' for name, count in sorted(held.items()))}), "
                  f"pixmaps {pixmaps} bytes", flush=True)


if __name__ == "__main__":
    main(check)

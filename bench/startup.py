#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of a program against a yardstick: time from exec to the first frame that it draws on
the screen, and its peak memory by the time it has settled.

Each window manager named, or none, gets a session of its own from the checks' harness
(tests/program/harness.py): a virtual X server on a free display, a session bus and the window
manager, which must come up and must still run after the last round, or nothing is reported.
The DAMAGE extension on the root window reports every drawing on the screen, whoever draws it
and however early; the first one inside the program's own window is its first frame. The two
programs take turns, so any drift of the machine falls on both, and the figures are medians of
the ratios per round, with a bootstrap interval that shows how far the noise of the machine
could move them.

Usage: startup.py [--rounds N] [--wm none,xfwm4,openbox] [--timeout S] [--language ru|en]
                  PROGRAM YARDSTICK
"""
import argparse
import os
import random
import select
import statistics
import subprocess
import sys
import time

from Xlib import display, error
from Xlib.ext import damage

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "program"))
from findings import Failed  # noqa: E402
from harness import Session  # noqa: E402
from scenario import Scenario  # noqa: E402
from x_client import windows_of  # noqa: E402

SCREEN = (1024, 768)
QUIET = 0.3  # seconds without drawing after which a start has settled


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise Failed(f"no VmHWM for process {pid}")


class Screen:
    """Our own connection to the X server, watching every drawing on it."""

    def __init__(self, name):
        self.x = display.Display(name)
        if not self.x.has_extension(damage.extname):
            raise Failed("the X server has no DAMAGE extension")
        self.x.damage_query_version()
        self.root = self.x.screen().root
        self.root.damage_create(damage.DamageReportRawRectangles)
        # The pointer out of the way, where no window opens under it.
        self.root.warp_pointer(SCREEN[0] - 1, SCREEN[1] - 1)
        self.x.sync()

    def events(self, until):
        """Damage events, each with the time it came, until the given time at the latest."""
        while True:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == self.x.extension_event.DamageNotify:
                    yield time.monotonic(), event.area
            left = until - time.monotonic()
            if left <= 0 or not select.select([self.x.fileno()], [], [], left)[0]:
                return
            # Data has come: let the loop above read it.
            self.x.pending_events()

    def settle(self, timeout=10):
        """Waits until nothing has been drawn for a while."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not any(True for _ in self.events(time.monotonic() + QUIET)):
                return
        raise Failed("the screen never settled")

    def window_of(self, pid):
        """The viewable window of the process, as x, y, width, height on the screen, or None."""
        try:
            for window in windows_of(self.x, pid):
                origin = window.translate_coords(self.root, 0, 0)
                geometry = window.get_geometry()
                return -origin.x, -origin.y, geometry.width, geometry.height
        except (error.BadWindow, error.BadDrawable):
            pass  # a window of a program that has just ended; the next look will pass it by
        return None


def overlaps(area, window):
    x, y, width, height = window
    return (area.x < x + width and x < area.x + area.width and
            area.y < y + height and y < area.y + area.height)


def one_start(screen, program, env, timeout):
    """Milliseconds from exec to the program's first frame, and its peak memory in MiB."""
    screen.settle()
    start = time.monotonic()
    process = subprocess.Popen(program, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        drawn = []
        deadline = start + timeout
        while time.monotonic() < deadline:
            # Only once the screen is quiet: asking the server anything meanwhile would delay
            # the events behind the answer.
            drawn.extend(screen.events(time.monotonic() + QUIET))
            if process.poll() is not None:
                raise Failed(f"{program[0]} ended with code {process.returncode}")
            if not drawn:
                continue
            window = screen.window_of(process.pid)
            if window is None:
                continue
            for when, area in drawn:
                if overlaps(area, window):
                    return (when - start) * 1000, peak_rss_mib(process.pid)
        raise Failed(f"{program[0]} drew nothing within {timeout} s")
    finally:
        if process.poll() is None:
            process.terminate()
        process.wait()


def measure(screen, programs, env, rounds, timeout):
    """Per program, the list of (milliseconds, MiB) of each round."""
    for program in programs:
        one_start(screen, program, env, timeout)  # warms the caches
    runs = {program: [] for program in programs}
    for round_number in range(rounds):
        # Each goes first in every other round.
        order = programs if round_number % 2 == 0 else programs[::-1]
        for program in order:
            runs[program].append(one_start(screen, program, env, timeout))
    return runs


def report(label, programs, runs):
    program, yardstick = programs
    print(f"== {label}: {len(runs[program])} rounds")
    for name in programs:
        times = [r[0] for r in runs[name]]
        memory = [r[1] for r in runs[name]]
        print(f"   {os.path.basename(name[0]):18} first frame {statistics.median(times):6.1f} ms"
              f"   peak memory {statistics.median(memory):5.1f} MiB   (medians)")
    pairs = list(zip(runs[program], runs[yardstick]))
    time_ratios = [a[0] / b[0] for a, b in pairs]
    memory_ratios = [a[1] / b[1] for a, b in pairs]
    print(f"   {os.path.basename(program[0])} / {os.path.basename(yardstick[0])}, median of the "
          f"ratios per round (95% interval):")
    for name, ratios in (("first frame", time_ratios), ("peak memory", memory_ratios)):
        low, high = median_interval(ratios)
        print(f"      {name:12} {statistics.median(ratios):.3f}   ({low:.3f} to {high:.3f})")


def median_interval(values, resamples=2000):
    """A bootstrap 95% interval of the median: how far the machine's noise lets it move."""
    pick = random.Random(1)
    medians = sorted(statistics.median(pick.choices(values, k=len(values)))
                     for _ in range(resamples))
    return medians[int(0.025 * resamples)], medians[int(0.975 * resamples) - 1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=61)
    parser.add_argument("--wm", default="none,xfwm4",
                        help="comma-separated: none, xfwm4, openbox")
    parser.add_argument("--timeout", type=float, default=10, help="seconds for one start")
    parser.add_argument("--language", default="ru", help="the language both programs run in")
    parser.add_argument("program")
    parser.add_argument("yardstick")
    args = parser.parse_args()
    # The yardstick shows the game's texts in the language, drawn in the same faces.
    window = Scenario(args.language).window
    texts = [window["title"], window["new game"], window["first move"],
             *window["first move items"], window["score"],
             *(line.replace("%1", "0") for line in window["score lines"])]
    programs = [(os.path.abspath(args.program),), (os.path.abspath(args.yardstick), *texts)]

    try:
        for wm in args.wm.split(","):
            with Session(language=args.language) as session:
                session.x_server(f"{SCREEN[0]}x{SCREEN[1]}")
                session.session_bus()
                screen = Screen(session.env["DISPLAY"])
                if wm != "none":
                    session.window_manager(wm)
                    screen.settle()
                runs = measure(screen, programs, session.env, args.rounds, args.timeout)
                if wm != "none" and not session.window_manager_running():
                    raise Failed(f"{wm} ended during the rounds, which are not reported")
                report(f"window manager: {wm}, language: {args.language}", programs, runs)
                screen.x.close()
    except Failed as failure:
        print(f"startup.py: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

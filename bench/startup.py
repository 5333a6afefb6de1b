#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of a program against a yardstick: time from exec to the first frame that it draws on
the screen, and its peak memory by the time it has settled.

Everything runs on a virtual X server on a free display, with one session bus for the whole run,
first with no window manager and then under each window manager named. The DAMAGE extension on
the root window reports every drawing on the screen, whoever draws it and however early; the
first one inside the program's own window is its first frame. The two programs take turns, so
any drift of the machine falls on both, and the figures are medians of the ratios per round,
with a bootstrap interval that shows how far the noise of the machine could move them.

Usage: startup.py [--rounds N] [--wm none,xfwm4,openbox] [--timeout S] PROGRAM YARDSTICK
"""
import argparse
import os
import random
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, error
from Xlib.ext import damage

SCREEN = (1024, 768)
QUIET = 0.3  # seconds without drawing after which a start has settled


class StartFailed(Exception):
    pass


def start_xvfb():
    """A virtual X server on a display that is free; returns the process and the display name."""
    read_end, write_end = os.pipe()
    log = tempfile.TemporaryFile(mode="w+")
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp"], pass_fds=(write_end,), stderr=log)
    except OSError as failure:
        raise StartFailed(f"Xvfb did not start: {failure}")
    finally:
        os.close(write_end)
    ready, _, _ = select.select([read_end], [], [], 10)
    number = os.read(read_end, 16).decode().strip() if ready else ""
    os.close(read_end)
    if not number:
        server.kill()
        server.wait()
        log.seek(0)
        raise StartFailed(f"Xvfb did not start: {log.read().strip()}")
    return server, f":{number}"


def start_session_bus():
    """One session bus for the whole run, in a process group of its own so that whatever it
    starts on demand ends with it."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True, start_new_session=True)
    address = bus.stdout.readline().strip()
    if not address:
        raise StartFailed("dbus-daemon did not start")
    return bus, address


def end_group(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise StartFailed(f"no VmHWM for process {pid}")


class Screen:
    """Our own connection to the X server, watching every drawing on it."""

    def __init__(self, name):
        self.x = display.Display(name)
        if not self.x.has_extension(damage.extname):
            raise StartFailed("the X server has no DAMAGE extension")
        self.x.damage_query_version()
        self.root = self.x.screen().root
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.pid_atom = self.x.intern_atom("_NET_WM_PID")
        self.wm_check_atom = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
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
        raise StartFailed("the screen never settled")

    def window_of(self, pid):
        """The viewable window of the process, as x, y, width, height on the screen, or None."""
        try:
            for top in self.root.query_tree().children:
                for window in [top] + list(top.query_tree().children):
                    owner = window.get_full_property(self.pid_atom, Xatom.CARDINAL)
                    if owner is None or owner.value[0] != pid:
                        continue
                    if window.get_attributes().map_state != X.IsViewable:
                        continue
                    origin = window.translate_coords(self.root, 0, 0)
                    geometry = window.get_geometry()
                    return -origin.x, -origin.y, geometry.width, geometry.height
        except (error.BadWindow, error.BadDrawable):
            pass  # a window of a program that has just ended; the next look will pass it by
        return None

    def wait_for_window_manager(self, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.root.get_full_property(self.wm_check_atom, Xatom.WINDOW) is not None:
                self.settle()
                return
            time.sleep(0.05)
        raise StartFailed("the window manager did not start")


def overlaps(area, window):
    x, y, width, height = window
    return (area.x < x + width and x < area.x + area.width and
            area.y < y + height and y < area.y + area.height)


def one_start(screen, program, env, timeout):
    """Milliseconds from exec to the program's first frame, and its peak memory in MiB."""
    screen.settle()
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        drawn = []
        deadline = start + timeout
        while time.monotonic() < deadline:
            # Only once the screen is quiet: asking the server anything meanwhile would delay
            # the events behind the answer.
            drawn.extend(screen.events(time.monotonic() + QUIET))
            if process.poll() is not None:
                raise StartFailed(f"{program} ended with code {process.returncode}")
            if not drawn:
                continue
            window = screen.window_of(process.pid)
            if window is None:
                continue
            for when, area in drawn:
                if overlaps(area, window):
                    return (when - start) * 1000, peak_rss_mib(process.pid)
        raise StartFailed(f"{program} drew nothing within {timeout} s")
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
        print(f"   {os.path.basename(name):18} first frame {statistics.median(times):6.1f} ms"
              f"   peak memory {statistics.median(memory):5.1f} MiB   (medians)")
    pairs = list(zip(runs[program], runs[yardstick]))
    time_ratios = [a[0] / b[0] for a, b in pairs]
    memory_ratios = [a[1] / b[1] for a, b in pairs]
    print(f"   {os.path.basename(program)} / {os.path.basename(yardstick)}, median of the "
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
    parser.add_argument("program")
    parser.add_argument("yardstick")
    args = parser.parse_args()
    programs = [os.path.abspath(args.program), os.path.abspath(args.yardstick)]
    window_managers = {"none": None, "xfwm4": ["xfwm4", "--compositor=off"],
                       "openbox": ["openbox", "--sm-disable"]}

    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    server = bus = None
    try:
        server, name = start_xvfb()
        bus, address = start_session_bus()
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_", "DBUS_"))}
        env.update(DISPLAY=name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                   DBUS_SESSION_BUS_ADDRESS=address)
        screen = Screen(name)
        for wm in args.wm.split(","):
            manager = None
            if window_managers[wm]:
                manager = subprocess.Popen(window_managers[wm], env=env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, start_new_session=True)
                screen.wait_for_window_manager()
            try:
                runs = measure(screen, programs, env, args.rounds, args.timeout)
                report(f"window manager: {wm}", programs, runs)
            finally:
                if manager:
                    end_group(manager)
                    screen.root.delete_property(screen.wm_check_atom)
                    screen.x.sync()
    except StartFailed as failure:
        print(f"startup.py: {failure}", file=sys.stderr)
        return 1
    finally:
        if bus:
            end_group(bus)
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(runtime, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

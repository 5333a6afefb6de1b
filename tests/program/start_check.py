#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real game as a person may: where it can show no window, with a scale Qt cannot
honour, and with the command lines a GNU or Debian user types.
- Where no window can be shown, the game ends with status 1, not a signal, and says why in one
  line that names what it looked at.
- A scale of zero, below zero or no number is refused in one line that names the variable, and
  the window opens at the desktop's own scale, as large as without the variable.
- --help and --version answer on standard output without a display, with status 0; an unknown
  option is named in one line and followed by the usage, with a status other than 0; Qt's own
  options open the window and are not refused.
- On a session bus that takes the connection and never answers, a dbus-daemon stopped or a socket
  listened on and never read, the window opens all the same, and one line names the bus; on a
  socket nobody listens on, the window opens and nothing is said.

Usage: start_check.py GAME_BINARY VERSION
"""
import contextlib
import os
import signal
import socket
import subprocess
import sys

from findings import Failed, main, wait_for
from harness import Session, listener
from scenario import Scenario

# What each start without a window is given beside a session with no display, and the words its
# one line must hold; {x} is a display no X server serves.
NO_WINDOW = [
    ("with no display", {}, [], ["DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"]),
    ("on an X display nobody serves", {"DISPLAY": "{x}"}, [], ["DISPLAY={x}"]),
    ("on Wayland without a compositor",
     {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "krestiki-noliki-nobody"}, [],
     ["WAYLAND_DISPLAY=krestiki-noliki-nobody", "QT_QPA_PLATFORM=wayland"]),
    ("with a platform that is not there", {}, ["-platform", "bogus"], ["bogus"]),
]
SCALES = ["0", "-1", "abc"]
QT_OPTIONS = ["-platform", "xcb", "-style", "fusion", "-reverse", "-geometry", "+20+30"]


@contextlib.contextmanager
def stopped_bus(session):
    """A dbus-daemon of the check's own, stopped once it listens: the kernel still takes
    connections on its socket."""
    address = session.bus("stopped-bus", ["--session"])
    keys = dict(pair.split("=", 1) for pair in address.split(":", 1)[1].split(","))
    daemon = listener(keys["path"] if "path" in keys else "\0" + keys.get("abstract", ""))
    process = next((process for _, process, _ in session.started if process.pid == daemon), None)
    if process is None:
        raise Failed(f"the dbus-daemon started for a stopped bus is not the one at {address}")
    os.kill(daemon, signal.SIGSTOP)
    try:
        yield address
    finally:
        os.kill(daemon, signal.SIGCONT)
        session.stop(process)


@contextlib.contextmanager
def silent_socket(session):
    """A Unix socket listened on and never read."""
    path = session.path("silent-bus")
    with socket.socket(socket.AF_UNIX) as silent:
        silent.bind(path)
        silent.listen()
        yield f"unix:path={path}"


@contextlib.contextmanager
def refused_socket(session):
    """A socket file nobody listens on."""
    path = session.path("refused-bus")
    with socket.socket(socket.AF_UNIX) as gone:
        gone.bind(path)
    yield f"unix:path={path}"


# Each session bus a start is given in place of the session's, and whether one line must name it.
BUSES = [("on a stopped session bus", stopped_bus, True),
         ("on a socket that never answers", silent_socket, True),
         ("on a socket nobody listens on", refused_socket, False)]


def free_x_display():
    for number in range(90, 200):
        path = f"/tmp/.X11-unix/X{number}"
        if listener(path) is None and listener("\0" + path) is None:
            return f":{number}"
    raise Failed("no free X display between :90 and :199")


def lines(text):
    return [line for line in text.splitlines() if line.strip()]


def check():
    binary, version = sys.argv[1:3]
    scenario = Scenario()
    with Session() as session:
        # Nothing to show a window on: no display, no platform named.
        bare = {key: value for key, value in session.env.items() if key != "QT_QPA_PLATFORM"}

        def run(argv, env):
            try:
                return subprocess.run([binary, *argv], env=env, capture_output=True, text=True,
                                      timeout=20)
            except subprocess.TimeoutExpired:
                raise Failed(f"the game given {argv} was still running after 20 s")

        x = free_x_display()
        for what, env, argv, words in NO_WINDOW:
            env = {key: value.format(x=x) for key, value in env.items()}
            ended = run(argv, dict(bare, **env))
            said = lines(ended.stderr)
            if ended.returncode != 1:
                raise Failed(f"{what}, the game ended with status {ended.returncode}, not 1; "
                             f"it said: {ended.stderr.strip()}")
            missing = [word.format(x=x) for word in words if word.format(x=x) not in
                       (said[0] if said else "")]
            if len(said) != 1 or missing or ended.stdout:
                raise Failed(f"{what}, the game should have said why in one line naming "
                             f"{missing or words}; it said: {ended.stdout}{ended.stderr}")
            print(f"{what}: status 1 and {said[0]}")

        for option in ("--help", "--version"):
            answered = run([option], bare)
            if answered.returncode != 0 or answered.stderr or not answered.stdout:
                raise Failed(f"{option} without a display ended with status "
                             f"{answered.returncode}, saying: {answered.stdout}{answered.stderr}")
        helped = run(["--help"], bare).stdout
        if not all(option in helped for option in ("--help", "--version", "-platform")):
            raise Failed(f"--help names not --help, --version and Qt's options: {helped}")
        first = lines(run(["--version"], bare).stdout)[0]
        if first != f"krestiki-noliki {version}":
            raise Failed(f"--version's first line is {first!r}, not the program and {version}")
        print(f"--help and --version answered with status 0 without a display: {first}")

        session.x_server()
        session.session_bus()
        session.window_manager("openbox")

        for option in ("--bogus", "bogus"):
            refused = run([option], session.env)
            said = lines(refused.stderr)
            if refused.returncode == 0 or not said or option not in said[0] or \
                    not any("--help" in line for line in said[1:]):
                raise Failed(f"the unknown {option} should end the game with a status other "
                             f"than 0, one line naming it and the usage; it ended with "
                             f"{refused.returncode}, saying: {refused.stderr}")
            print(f"{option}: status {refused.returncode} and {said[0]}")

        xdotool = session.xdotool

        def window_size(name, argv=(), env=None):
            """The size of the window the game opens, and what it said until then."""
            game = session.start(name, [binary, *argv], env=env)
            window = wait_for(f"the window of the game started {name}",
                              lambda: session.windows(game, scenario.title), process=game)[0]
            shape = dict(word.split("=") for word in
                         xdotool("getwindowgeometry", "--shell", window))
            said = lines(session.output(name)) if session.output(name) != "nothing" else []
            session.stop(game)
            return (shape["WIDTH"], shape["HEIGHT"]), said

        own, _ = window_size("at the desktop's scale")
        for scale in SCALES:
            size, said = window_size(f"at scale {scale}", env={"QT_SCALE_FACTOR": scale})
            if len(said) != 1 or "QT_SCALE_FACTOR" not in said[0]:
                raise Failed(f"at QT_SCALE_FACTOR={scale}, the game should have said in one "
                             f"line that it is no scale; it said: {said}")
            if size != own:
                raise Failed(f"at QT_SCALE_FACTOR={scale}, the window is {size}, not {own} as "
                             f"at the desktop's own scale")
            print(f"QT_SCALE_FACTOR={scale}: the window at the desktop's scale, and {said[0]}")

        _, said = window_size("with Qt's options", QT_OPTIONS)
        refused = [line for line in said if any(option in line for option in QT_OPTIONS)]
        if refused:
            raise Failed(f"Qt's options {QT_OPTIONS} were refused: {refused}")
        print(f"Qt's options {' '.join(QT_OPTIONS)} opened the window")

        for what, bus, named in BUSES:
            with bus(session) as address:
                _, said = window_size(what, env={"DBUS_SESSION_BUS_ADDRESS": address})
            if named and (len(said) != 1 or address not in said[0]):
                raise Failed(f"{what}, the game should have said in one line that {address} "
                             f"does not answer; it said: {said}")
            if not named and said:
                raise Failed(f"{what}, the game should have said nothing; it said: {said}")
            print(f"{what}: the window opened, and {said[0] if said else 'nothing was said'}")


if __name__ == "__main__":
    main(check)

# SPDX-License-Identifier: MIT
"""What a check of the real program finds: a Failed, where something awaited never came or the
check cannot go on, or Verdicts, for a check that goes on after a fault; waits that say what
they waited for; and main(), which turns either into the check's status."""
import os
import sys
import time


class Failed(Exception):
    """A piece of the session, or something awaited, that never came, or a fault after which a
    check cannot go on."""


class Verdicts:
    """The findings of a check that goes on after a fault, each printed as it is found."""

    def __init__(self):
        self.failed = False

    def expect(self, ok, what):
        print(f"  {'ok' if ok else 'FAILED'}: {what}")
        self.failed |= not ok


def wait_for(what, find, timeout=10, process=None):
    """What find() gives once it gives something. Fails, naming what, when it has not after
    timeout seconds, or as soon as the process it comes from has ended."""
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found:
            return found
        if process is not None and process.poll() is not None:
            raise Failed(f"{what} never came: its process ended with code {process.returncode}")
        if time.monotonic() > deadline:
            raise Failed(f"gave up waiting for {what} after {timeout} s")
        time.sleep(0.05)


def wait_for_steady(what, read, apart=0.1, reads=4, timeout=10, process=None):
    """What read() gives once it gives the same, and something, on reads reads in a row, apart
    seconds from each other: for what is drawn or told in steps, such as a frame that a window
    manager draws twice, or a place that the window manager and the program each tell. Fails,
    naming what and the last reads, when it has not after timeout seconds."""
    seen = []

    def same():
        seen.append(read())
        del seen[:-reads]
        if len(seen) == reads and seen[0] and all(one == seen[0] for one in seen):
            return seen[0]
        time.sleep(apart)
        return None
    try:
        return wait_for(what, same, timeout=timeout, process=process)
    except Failed as failure:
        raise Failed(f"{failure}, the same on {reads} reads {apart} s apart; the last reads: "
                     f"{seen}") from None


class FollowedFile:
    """The whole lines that a program appends to a file, each read once, as bytes: the last
    line waits for its newline, as the program may be writing it."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def new_lines(self):
        try:
            with open(self.path, "rb") as file:
                file.seek(self.offset)
                data = file.read()
        except FileNotFoundError:
            return []
        data = data[:data.rfind(b"\n") + 1]
        self.offset += len(data)
        return data.splitlines()


def until_quiet(count, quiet=0.4, timeout=3):
    """Returns once count() has given the same for quiet seconds, or after timeout seconds in
    any case: for what goes on a while after what was awaited, such as a screen reader's
    speech."""
    deadline = time.monotonic() + timeout
    last, calm_since = count(), time.monotonic()
    while time.monotonic() < deadline and time.monotonic() - calm_since < quiet:
        time.sleep(0.05)
        now = count()
        if now != last:
            last, calm_since = now, time.monotonic()


def main(check):
    """Runs check(), which returns a status, or Verdicts, or nothing where it passed, and turns
    a Failed into the check's failure with its reason."""
    try:
        found = check()
        return (1 if found.failed else 0) if isinstance(found, Verdicts) else found
    except Failed as failure:
        sys.exit(f"{os.path.basename(sys.argv[0])}: {failure}")

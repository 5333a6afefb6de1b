#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real game again and again under helgrind and DRD, valgrind's two thread checkers,
and counts the data races they report that involve the game's own thread, the one fontconfig
reads its configuration on while the application connects to the display. Each start has a
virtual X server and a session bus of its own, from the checks' harness, in the language's real
locale; every other start comes with a launcher's startup id, as from a menu. The window closed
as a window manager asks, the program ends.

glibc's inner locks are not seen by valgrind, and its suppressions hide every race whose
innermost frame is in libc: those alone are left out here, so that a race on glibc's own state,
such as the global locale, is reported. The others, the dynamic loader's among them, stay; and
the insides of POSIX threads' mutexes and condition variables, which valgrind follows by their
calls, are suppressed.

The game's thread is told apart by where it was created: from the game's own code, in
helgrind's account of each thread it reports on (it tells of no other). DRD names no creator:
there it is the first thread the program creates, as the game starts its thread before the
application object exists; the check says so where helgrind finds otherwise.

Usage: race_check.py [--starts N] [--jobs N] [--tools helgrind,drd]
                     [--languages ru,en] [--themes none,gtk3,kde] [--show] [--keep FOLDER]
                     GAME_BINARY
Prints, for each tool, language and theme, the starts and the reports involving the game's
thread; --show prints each distinct report once, --keep keeps every start's log (else those
with a report are kept, in a folder named at the end). Exit status: 0 with no such report, 1
with some, 2 where a start did not come to a window or did not end.
"""
import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "program"))
from findings import Failed, wait_for  # noqa: E402
from harness import Session  # noqa: E402
from x_client import python_xlib, windows_of  # noqa: E402

SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
# The platform themes of Debian's desktops: none of the desktop's own, GTK's plugin, Qt's KDE.
THEMES = {"none": {}, "gtk3": {"QT_QPA_PLATFORMTHEME": "gtk3"},
          "kde": {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true"}}
STARTUP_ID = "krestiki-noliki-race_TIME0"
FRAME = re.compile(r"^\s+(?:at|by) 0x[0-9A-F]+: (.*?) \((.*?)(?::\d+)?\)$")
# The suppressions of valgrind's own that take every race in libc.
LIBC_WIDE = re.compile(r"^\s*(Helgrind:Race|drd:ConflictingAccess)\s*\n\s*obj:\*/lib\*/libc\.so"
                       r"\.6\s*$")


def default_suppressions():
    for folder in ("/usr/libexec/valgrind", "/usr/lib/x86_64-linux-gnu/valgrind",
                   "/usr/lib/valgrind"):
        path = os.path.join(folder, "default.supp")
        if os.path.isfile(path):
            return path
    raise Failed("valgrind's default.supp not found: valgrind comes with the Debian package "
                 "valgrind (apt-get install valgrind)")


def suppressions_without_libc(folder):
    """valgrind's default suppressions, less those that take every race in libc, as a file."""
    with open(default_suppressions()) as given:
        text = "".join(line for line in given if not line.lstrip().startswith("#"))
    kept = []
    for entry in re.findall(r"\{[^{}]*\}", text):
        body = entry.strip("{} \n").split("\n", 1)
        if len(body) == 2 and LIBC_WIDE.match(body[1]):
            continue
        kept.append(entry)
    for tool, kind in (("helgrind", "Helgrind:Race"), ("drd", "drd:ConflictingAccess")):
        for inside in ("*pthread_mutex_*", "*pthread_cond_*", "__condvar_*",
                       "__atomic_wide_counter_*"):
            kept.append(f"{{\n   {tool}-inside-{inside.strip('*_')}\n   {kind}\n"
                        f"   fun:{inside}\n}}")
    path = os.path.join(folder, "without-libc.supp")
    with open(path, "w") as supp:
        supp.write("\n".join(kept) + "\n")
    return path


def own_frame(line):
    """Whether the stack line is a frame of the game's own sources, wherever the build put
    them in the debug information (./app/... with the build's prefix maps)."""
    found = FRAME.match(line)
    if not found:
        return False
    parts = found.group(2).split("/")
    return any(part == "app" and os.path.isfile(os.path.join(SOURCES, *parts[at:]))
               for at, part in enumerate(parts))


def creator(stack):
    """The frame that asked for a thread: the first of its creation's stack outside glibc,
    valgrind's wrapper and the C++ library's std::thread."""
    for line in stack:
        frame = FRAME.match(line)
        if frame and not re.search(r"^(clone|__clone_internal|create_thread|pthread_create)|"
                                   r"^std::thread::|vgpreload|libstdc\+\+|/include/c\+\+/",
                                   frame.group(1) + " " + frame.group(2)):
            return line
    return ""


def helgrind_reports(lines):
    """The game's threads by number, the reports each as its lines, from a helgrind log."""
    blocks, block = [], []
    for line in lines:
        if re.match(r"^-{10,}$|^---Thread-Announcement", line):
            blocks.append(block)
            block = []
        else:
            block.append(line)
    blocks.append(block)
    game = set()
    for block in blocks:
        for at, line in enumerate(block):
            created = re.match(r"Thread #(\d+) was created", line)
            if created and own_frame(creator(block[at + 1:])):
                game.add(created.group(1))
    reports = [block for block in blocks if any(re.match(r"Possible data race", line)
                                                for line in block)]
    return game, reports, lambda block: set(re.findall(r"by thread #(\d+)", "\n".join(block)))


def drd_reports(lines):
    """The same from a DRD log with --trace-fork-join: the first thread created stands for the
    game's."""
    first = next((created.group(1) for created in
                  (re.match(r"drd_pre_thread_create creator = 1, created = (\d+)", line)
                   for line in lines) if created), None)
    reports, block = [], None
    for line in lines:
        if re.match(r"Conflicting (load|store)", line):
            block = [line]
            reports.append(block)
        elif block is not None and line.strip():
            block.append(line)
        else:
            block = None
    return {first} - {None}, reports, lambda block: {
        thread for pair in re.findall(r"by thread (\d+)|\(thread (\d+)\)", "\n".join(block))
        for thread in pair if thread}


def summary(block):
    """A report by its kinds of access and the innermost frames of each side: the same race
    from start to start."""
    sides = []
    for line in block:
        kind = re.match(r"(Possible data race during \w+|This conflicts with a previous \w+|"
                        r"Conflicting \w+|Other segment (?:start|end))", line)
        if kind:
            sides.append([kind.group(1)])
            continue
        frame = FRAME.match(line)
        if frame and sides and len(sides[-1]) < 4:
            sides[-1].append(re.sub(r"\((?!anonymous)[^()]*\)( const)?$", "", frame.group(1)))
    return " | ".join(" ← ".join(side) for side in sides if not side[0].startswith("Other"))


def read_log(tool, path):
    with open(path, errors="replace") as log:
        lines = [re.sub(r"^==\d+== ?", "", line.rstrip("\n")) for line in log
                 if re.match(r"^==\d+==", line)]
    game, reports, threads = (helgrind_reports if tool == "helgrind" else drd_reports)(lines)
    ours = [block for block in reports if threads(block) & game]
    return game, ours


def close_window(display, window):
    """Asks the window to close, as a window manager does."""
    Xlib = python_xlib()
    x = Xlib.display.Display(display)
    try:
        target = x.create_resource_object("window", window.id)
        protocols = x.intern_atom("WM_PROTOCOLS")
        event = Xlib.protocol.event.ClientMessage(
            window=target, client_type=protocols,
            data=(32, [x.intern_atom("WM_DELETE_WINDOW"), Xlib.X.CurrentTime, 0, 0, 0]))
        target.send_event(event)
        x.sync()
    finally:
        x.close()


def start(binary, tool, language, theme, number, suppressions, logs):
    """One start under tool; its log's path."""
    log = os.path.join(logs, f"{tool}-{language}-{theme}-{number}.log")
    options = [f"--tool={tool}", "--error-limit=no", "--default-suppressions=no",
               f"--suppressions={suppressions}", "--fullpath-after=", f"--log-file={log}"]
    if tool == "drd":
        options.append("--trace-fork-join=yes")
    env = dict(THEMES[theme])
    if number % 2:
        env["DESKTOP_STARTUP_ID"] = STARTUP_ID
    with Session(language=language) as session:
        session.x_server()
        session.session_bus()
        game = session.start("game", ["valgrind", *options, binary], env=env)
        Xlib = python_xlib()
        x = Xlib.display.Display(session.env["DISPLAY"])
        try:
            window = wait_for("the game's window under " + tool,
                              lambda: windows_of(x, game.pid), timeout=120, process=game)[0]
        finally:
            x.close()
        close_window(session.env["DISPLAY"], window)
        try:
            game.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failed(f"the game under {tool} did not end after its window was closed")
    return log


def check():
    parser = argparse.ArgumentParser()
    parser.add_argument("--starts", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--tools", default="helgrind,drd")
    parser.add_argument("--languages", default="ru,en")
    parser.add_argument("--themes", default="none,gtk3,kde")
    parser.add_argument("--show", action="store_true")
    parser.add_argument("--keep")
    parser.add_argument("binary")
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        raise Failed("valgrind is missing: it comes with the Debian package valgrind")
    folder = tempfile.mkdtemp(prefix="krestiki-noliki-races-")
    logs = args.keep or folder
    os.makedirs(logs, exist_ok=True)
    suppressions = suppressions_without_libc(folder)
    runs = [(tool, language, theme, number) for tool in args.tools.split(",")
            for language in args.languages.split(",") for theme in args.themes.split(",")
            for number in range(args.starts)]
    counts = collections.defaultdict(lambda: [0, 0, 0])  # starts, reports, starts with any
    distinct = collections.Counter()
    broken, found = [], None
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = {pool.submit(start, os.path.abspath(args.binary), *run, suppressions,
                                   logs): run for run in runs}
            for future in concurrent.futures.as_completed(futures):
                tool, language, theme, number = futures[future]
                try:
                    log = future.result()
                except Failed as failure:
                    broken.append(f"{tool} {language} {theme} #{number}: {failure}")
                    continue
                game, ours = read_log(tool, log)
                # helgrind numbers the threads as they are created, the root #1.
                if tool == "helgrind" and game and "2" not in game:
                    print(f"note: in {log} the game's thread is not the first created: DRD's "
                          f"figures stand for another thread")
                # helgrind tells of a thread only with a report on it: none, none to count.
                if not game and tool != "helgrind":
                    broken.append(f"{tool} {language} {theme} #{number}: no thread of the "
                                  f"game's found in {log}")
                    continue
                if ours and not args.keep:
                    # The log of a start with a report outlives the run, to be read.
                    found = found or tempfile.mkdtemp(prefix="krestiki-noliki-races-found-")
                    shutil.copy(log, found)
                tally = counts[(tool, language, theme)]
                tally[0] += 1
                tally[1] += len(ours)
                tally[2] += bool(ours)
                for block in ours:
                    distinct[(tool, summary(block))] += 1
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)
    print(f"{'tool':9} {'language':8} {'theme':6} {'starts':>6} {'reports':>8} "
          f"{'starts with one':>16}")
    for (tool, language, theme), (starts, reports, some) in sorted(counts.items()):
        print(f"{tool:9} {language:8} {theme:6} {starts:6} {reports:8} {some:16}")
    if args.show:
        for (tool, race), times in distinct.most_common():
            print(f"{times:5}× {tool}: {race}")
    if found:
        print(f"the logs of the starts with a report: {found}")
    for line in broken:
        print("not counted:", line)
    if broken:
        return 2
    return 1 if any(reports for _, reports, _ in counts.values()) else 0


if __name__ == "__main__":
    try:
        sys.exit(check())
    except Failed as failure:
        sys.exit(f"{os.path.basename(sys.argv[0])}: {failure}")

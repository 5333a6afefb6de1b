#!/usr/bin/python3
"""Time from exec to the first expose of a program's window, and its peak memory by then.

Runs under an X server of its own (Xvfb), without a window manager, each program N times, and
prints the median of each. Usage: startup.py [--runs N] PROGRAM...
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def one_run(program, x, env):
    root = x.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        while True:
            event = x.next_event()
            if event.type == X.CreateNotify:
                event.window.change_attributes(event_mask=X.ExposureMask)
                x.sync()
            elif event.type == X.Expose:
                elapsed = (time.monotonic() - start) * 1000
                return elapsed, peak_rss_mib(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()

    number = 97
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    runtime = tempfile.mkdtemp()
    try:
        time.sleep(1)
        env = dict(os.environ, DISPLAY=f":{number}", QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=runtime)
        x = display.Display(f":{number}")
        runs = {program: [] for program in args.programs}
        for program in args.programs:
            one_run(program, x, env)  # warm the caches
        # Taking turns spreads any drift of the machine evenly over the programs.
        for _ in range(args.runs):
            for program in args.programs:
                runs[program].append(one_run(program, x, env))
        results = {}
        for program in args.programs:
            results[program] = (statistics.median(r[0] for r in runs[program]),
                                statistics.median(r[1] for r in runs[program]))
            print(f"{os.path.basename(program):24} first expose {results[program][0]:6.1f} ms"
                  f"   peak memory {results[program][1]:5.1f} MiB   (median of {args.runs})")
        if len(args.programs) == 2:
            (t0, m0), (t1, m1) = results[args.programs[0]], results[args.programs[1]]
            print(f"ratio {os.path.basename(args.programs[0])} / "
                  f"{os.path.basename(args.programs[1])}: time {t0 / t1:.3f}, memory {m0 / m1:.3f}")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(runtime)


if __name__ == "__main__":
    sys.exit(main())

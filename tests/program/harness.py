# SPDX-License-Identifier: MIT
"""What the checks of the real program, the screenshots and the start-up benchmark run the game
in: a private runtime folder, a virtual X server, a session bus, the AT-SPI bus and a window
manager, each started on demand. A piece that does not come up is an error (a Failed of
findings.py), never a quiet run without it. Whatever a session started is ended and waited for when it
closes, with whatever the session bus started on demand.

    with Session(language="en") as session:
        session.x_server()
        session.session_bus()
        session.window_manager("openbox")
        game = session.start("game", [binary])
"""
import glob
import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time

from findings import Failed, wait_for
from png import write_png
from x_client import await_frame_answer, python_xlib, windows_of, x_screenshot

# X11 window managers, by name: openbox and xfwm4 as they run beside the game; mutter and KWin
# replace whatever manages the screen, as their sessions start them.
WINDOW_MANAGERS = {"openbox": ["openbox", "--sm-disable"], "xfwm4": ["xfwm4", "--compositor=off"],
                   "mutter": ["mutter", "--x11", "--replace"], "kwin_x11": ["kwin_x11", "--replace"],
                   # The checks' own: no frame, and its widths told only after the map.
                   "early answer": ["/usr/bin/python3",
                                    os.path.join(os.path.dirname(__file__), "early_answer_wm.py")]}
SCREEN = (1024, 768)


def compositor_command(name, socket, folder, display):
    """A headless Wayland compositor of one screen, listening on socket; display: the session's
    X server, for the compositor that shows its screen there."""
    width, height = SCREEN
    if name == "weston":
        # Pixels are drawn; --debug lets weston-screenshooter take them.
        return ["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={width}",
                f"--height={height}", f"--socket={socket}", "--idle-time=0", "--debug"]
    if name == "mutter":
        return ["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                f"{width}x{height}", f"--wayland-display={socket}"]
    if name == "gnome-shell":
        # mutter with GNOME's shell in it: the one to give screenshots.
        return ["gnome-shell", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                f"{width}x{height}", f"--wayland-display={socket}"]
    if name == "kwin_wayland":
        # Debian 12's kwin_wayland carries a file capability (cap_sys_resource) that a sandbox
        # may refuse to grant: a copy without it runs the same.
        copy = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", copy)
        # Its screen a window on the X server, where its pixels can be read: KWin 6 takes a
        # screenshot only where it composes with OpenGL, which its virtual screen does only on
        # a GPU's render node.
        return [copy, f"--x11-display={display}", "--width", str(width), "--height",
                str(height), "--socket", socket, "--no-lockscreen", "--no-global-shortcuts",
                "--no-kactivities"]
    raise ValueError(f"no such compositor: {name}")


# The compositors a session can take a screenshot of.
SCREENSHOTS = ("weston", "kwin_wayland", "gnome-shell")
# GNOME's shell, as a session's own settings could have it: no notification over the windows
# (it tells root that root is logged in), and a backdrop of one colour, where a wallpaper's
# runs of a colour could pass for a title bar.
GNOME_SHELL_SETTINGS = """[org/gnome/desktop/notifications]
show-banners=false

[org/gnome/desktop/background]
picture-uri=''
picture-uri-dark=''
color-shading-type='solid'
primary-color='#000000'
"""


# What the game's first show decides, written to its log by the game started with these.
FIRST_SHOW_LOG = {"QT_LOGGING_RULES": "krestiki-noliki.first-show.debug=true",
                  "QT_MESSAGE_PATTERN": "%{category}: %{message}"}


def first_show(session, name):
    """The steps of the first show of the game started as name with FIRST_SHOW_LOG, in order."""
    prefix = "krestiki-noliki.first-show: "
    with open(session.path(name + ".log"), encoding="utf-8", errors="replace") as log:
        steps = [line[len(prefix):].strip() for line in log if line.startswith(prefix)]
    return " → ".join(steps) or "nothing told"


def test_locales():
    """Each language the tests speak, by its code, and the locale a player of it has, from
    app/languages/languages.txt: {"ru": "ru_RU.UTF-8", ...}."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app",
                           "languages", "languages.txt"),
              encoding="utf-8") as listed:
        lines = [line.split() for line in listed if line.strip() and not line.startswith("#")]
    return {language: locale + ".UTF-8" for language, locale, *_faces in lines}


def locale_folder(folder, locale):
    """A folder for LOCPATH that holds locale: LOCPATH's, where CTest has generated the tests'
    locales there; else folder, where it is generated now from Debian's locales."""
    given = os.environ.get("LOCPATH")
    if given and os.path.isdir(os.path.join(given, locale)):
        return given
    if not os.path.isfile(os.path.join("/usr/share/i18n/locales", locale.split(".")[0])):
        raise Failed(f"the locale {locale} cannot be generated: its source comes with the "
                     f"Debian package locales (apt-get install locales)")
    generated = subprocess.run(["localedef", "-i", locale.split(".")[0], "-f", "UTF-8",
                                os.path.join(folder, locale)], capture_output=True, text=True)
    if generated.returncode != 0:
        raise Failed(f"localedef could not generate {locale}: {generated.stderr.strip()}")
    return folder


class Session:
    def __init__(self, home=False, language="ru"):
        """language: the language the programs of the session speak, by its code in
        app/languages/languages.txt, the game's own unless named: they run in its real locale,
        whatever the caller's."""
        self.folder = tempfile.mkdtemp(prefix="krestiki-noliki-")
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("QT_", "WAYLAND_", "DBUS_", "AT_SPI_", "LC_"))
                    and key not in ("DISPLAY", "XDG_RUNTIME_DIR", "LANG", "LANGUAGE")}
        runtime = self.path("runtime")
        os.mkdir(runtime, 0o700)
        # A UTF-8 locale, which xdotool needs to match a Cyrillic title.
        self.locale = test_locales()[language]
        locales = self.path("locales")
        os.mkdir(locales)
        try:
            locpath = locale_folder(locales, self.locale)
        except Failed:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise
        self.env.update(XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", LC_ALL=self.locale,
                        LANG=self.locale, LOCPATH=locpath)
        if home:
            # Settings of their own, apart from the user's, and dconf in memory.
            self.env.update(HOME=self.path("home"), XDG_CONFIG_HOME=self.path("home/config"),
                            XDG_DATA_HOME=self.path("home/data"),
                            XDG_CACHE_HOME=self.path("home/cache"), GSETTINGS_BACKEND="memory")
            os.mkdir(self.env["HOME"])
        self.started = []  # (name, process, whether it leads a process group)
        self.manager = None
        self.compositor_name = None
        self.screen = None  # the X server a compositor shows its screen on

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def path(self, name):
        return os.path.join(self.folder, name)

    def output(self, name):
        """What a started process wrote, for a message."""
        try:
            with open(self.path(name + ".log"), encoding="utf-8", errors="replace") as log:
                return log.read()[-3000:].strip() or "nothing"
        except FileNotFoundError:
            return "nothing"

    def start(self, name, argv, env=None, group=False, **popen):
        """Starts a process with the session's environment; its output goes to name.log unless
        popen says where."""
        if "stdout" not in popen:
            log = open(self.path(name + ".log"), "w")
            popen.update(stdout=log, stderr=subprocess.STDOUT)
        try:
            process = subprocess.Popen(argv, env=dict(self.env, **(env or {})),
                                       start_new_session=group, **popen)
        except OSError as error:
            raise Failed(f"{name} did not start: {error}")
        self.started.append((name, process, group))
        return process

    def await_socket(self, name, path, process, timeout=10):
        """Returns once the server started as name, process, listens at path, the socket file
        it makes; fails with what it wrote, where it never does."""
        try:
            wait_for(f"{name}'s socket", lambda: os.path.exists(path), timeout=timeout,
                     process=process)
        except Failed as failure:
            raise Failed(f"{failure}; it wrote: {self.output(name)}") from None

    def xdotool(self, *words):
        """What xdotool printed, as words, run on the session's display: real input, and a
        window's geometry as it tells it."""
        return subprocess.run(["xdotool", *words], env=self.env, capture_output=True,
                              text=True).stdout.split()

    def windows(self, process, title):
        """The viewable windows of the process titled title on the session's X server, as the
        ids that xdotool and xprop take."""
        x = python_xlib().display.Display(self.env["DISPLAY"])
        try:
            return [str(window.id) for window in windows_of(x, process.pid, title)]
        finally:
            x.close()

    def x_server(self, size=f"{SCREEN[0]}x{SCREEN[1]}"):
        """A virtual X server on a display of its own; DISPLAY names it. It never resets: a reset,
        which comes when the last client leaves, such as a probe, drops a client that is still
        connecting. Another session's server that ends as this one starts may remove the socket
        file of the display it leaves and this one takes: then another server is started."""
        for _ in range(3):
            server, number = self.virtual_screen(size)
            path = f"/tmp/.X11-unix/X{number}"
            if listener("\0" + path) != server.pid:
                raise Failed(f"Xvfb on :{number} is not the one listening on the abstract "
                             f"socket {path}")
            if listener(path) == server.pid:
                self.env["DISPLAY"] = ":" + number
                return server
            self.stop(server)
        raise Failed(f"Xvfb never kept its socket file: {path} was gone or another's, 3 times")

    def virtual_screen(self, size):
        """An Xvfb that answers on a display it found free, and the display's number."""
        read_end, write_end = os.pipe()
        # Xvfb writes the display's number here once it accepts clients.
        server = self.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                     f"{size}x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            # Up to the newline, which comes in a write of its own: Xvfb ends when the pipe is
            # closed before it.
            number = read_line(pipe, timeout=10)
        if not number:
            raise Failed(f"Xvfb never named its display; it wrote: {self.output('Xvfb')}")

        def accepts_a_client():
            return subprocess.run(["xprop", "-root", "-display", ":" + number],
                                  capture_output=True).returncode == 0
        try:
            wait_for(f"Xvfb to accept a client on :{number}", accepts_a_client, process=server)
        except Failed as failure:
            raise Failed(f"{failure}; it wrote: {self.output('Xvfb')}")
        return server, number

    def session_bus(self, services=None):
        """A session bus of its own, leading a process group, so that what it starts on demand
        ends with it. services: the only ones it may start, by name, where a desktop's own would
        leave the group and outlive it (KWin's kglobalaccel does); all installed ones if None."""
        config = ["--session"]
        if services is not None:
            folder = self.path("services")
            os.mkdir(folder)
            for service in services:
                os.symlink(f"/usr/share/dbus-1/services/{service}.service",
                           os.path.join(folder, f"{service}.service"))
            config = [self.bus_config("session", f"<servicedir>{folder}</servicedir>")]
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus("session-bus", config)

    def bus_config(self, kind, services=""):
        """The option that gives dbus-daemon a bus of kind, session or system, of this session's
        alone, with the services element given."""
        path = self.path(f"{kind}-bus.conf")
        with open(path, "w") as conf:
            conf.write(BUS_CONFIG.format(kind=kind, runtime=self.env["XDG_RUNTIME_DIR"],
                                         services=services))
        return f"--config-file={path}"

    def bus(self, name, options):
        """A dbus-daemon, leading a process group, so that what it starts on demand ends with
        it; its address."""
        bus = self.start(name, ["dbus-daemon", *options, "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=open(self.path(name + ".log"), "w"),
                         text=True, group=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failed(f"dbus-daemon did not start; it wrote: {self.output(name)}")
        return address

    def accessibility_bus(self):
        """The AT-SPI bus, started through the session bus, and the game's accessibility on
        whether or not a screen reader asks for it."""
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

        def answers():
            return subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                capture_output=True, text=True).returncode == 0
        wait_for("the AT-SPI bus to answer on the session bus", answers)

    def join(self):
        """This process joins the session, as a client of its display and buses: for libraries
        that read the environment when they are first imported, such as pyatspi."""
        os.environ.update(self.env)

    def window_manager_running(self):
        """A window manager names itself on the root window, and the one started still runs."""
        if self.manager is None or self.manager.poll() is not None:
            return False
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True)
        return "window id" in probe.stdout

    def window_manager(self, name, *options):
        """An X11 window manager, once it manages the screen."""
        # Leading a process group, so that what it starts ends with it (mutter 48's frames).
        self.manager = self.start(name, WINDOW_MANAGERS[name] + list(options), group=True)
        try:
            wait_for(f"{name} to manage the screen", self.window_manager_running,
                     process=self.manager)
            await_frame_answer(self.env["DISPLAY"], name, self.manager)
        except Failed as failure:
            raise Failed(f"{failure}; it wrote: {self.output(name)}")
        return self.manager

    def compositor(self, name, env=None):
        """A headless Wayland compositor, once its socket is there; the programs started after
        it are its clients, and the session's X server, if any, is theirs no more. env: what
        the compositor alone is given beside the session's environment."""
        socket = "krestiki-noliki-" + name
        runtime = self.env["XDG_RUNTIME_DIR"]
        if name == "kwin_wayland" and "DISPLAY" not in self.env:
            self.x_server()
        self.screen = self.env.get("DISPLAY")
        own = self.gnome_shell_env() if name == "gnome-shell" else {}
        compositor = self.start(name, compositor_command(name, socket, self.folder, self.screen),
                                env=dict(own, **(env or {})), group=True)
        self.await_socket(name, os.path.join(runtime, socket), compositor, timeout=20)
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        self.compositor_name = name
        return compositor

    def gnome_shell_env(self):
        """What GNOME's shell needs beside a session's environment: a system bus, of its own,
        for it ends where it finds none; its settings in a file."""
        address = self.bus("system-bus", [self.bus_config("system")])
        config = self.path("gnome-shell-config")
        os.makedirs(os.path.join(config, "glib-2.0", "settings"))
        with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as keyfile:
            keyfile.write(GNOME_SHELL_SETTINGS)
        return {"DBUS_SYSTEM_BUS_ADDRESS": address, "GSETTINGS_BACKEND": "keyfile",
                "XDG_CONFIG_HOME": config}

    def screenshot(self, path, area=None):
        """The screen as a PNG file at path, or the area (x, y, width, height) of it on an X
        server: the X server's root window; under Wayland as the compositor shows it: weston's
        through weston-screenshooter, KWin's from its window on the X server, GNOME's shell's
        through its D-Bus interface."""
        if self.compositor_name is None:
            write_png(path, *x_screenshot(self.env["DISPLAY"], area))
            return
        if self.compositor_name not in SCREENSHOTS:
            raise ValueError(f"no screenshot of {self.compositor_name}")
        # The compositor shows a frame a moment after the client has committed it.
        time.sleep(0.5)
        if self.compositor_name == "kwin_wayland":
            write_png(path, *x_screenshot(self.screen, area))
            return
        if self.compositor_name == "gnome-shell":
            gnome_shell_screenshot(self.env["DBUS_SESSION_BUS_ADDRESS"], path)
            return
        runtime = self.env["XDG_RUNTIME_DIR"]
        for old in glob.glob(os.path.join(runtime, "wayland-screenshot*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], cwd=runtime, env=self.env, check=True,
                       capture_output=True)
        shutil.move(glob.glob(os.path.join(runtime, "wayland-screenshot*.png"))[0], path)

    def stop(self, process):
        """Ends one process of the session, with its process group if it leads one."""
        for name, started, group in list(self.started):
            if started is process:
                end(started, group)
                self.started.remove((name, started, group))

    def close(self):
        for _, process, group in reversed(self.started):
            end(process, group)
        self.started.clear()
        shutil.rmtree(self.folder, ignore_errors=True)


def read_line(pipe, timeout):
    """A line from a pipe without its newline, or "" when the pipe ends or timeout seconds
    pass before the newline."""
    line = b""
    deadline = time.monotonic() + timeout
    while not line.endswith(b"\n"):
        if not select.select([pipe], [], [], max(0, deadline - time.monotonic()))[0]:
            return ""
        chunk = pipe.read(64)
        if not chunk:
            return ""
        line += chunk
    return line.decode().strip()


def listener(address):
    """The process id of the server listening on a Unix socket, or None when none does."""
    with socket.socket(socket.AF_UNIX) as probe:
        try:
            probe.connect(address)
        except OSError:
            return None
        credentials = probe.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED,
                                       struct.calcsize("3i"))
    return struct.unpack("3i", credentials)[0]


# A bus apart from the machine's: a session's, or a system bus for a compositor that wants one.
BUS_CONFIG = """<busconfig>
  <type>{kind}</type>
  <listen>unix:tmpdir={runtime}</listen>
  <auth>EXTERNAL</auth>
  {services}
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def gnome_shell_screenshot(address, path):
    """GNOME's shell's screen as a PNG file at path, its overview put away first: the shell
    starts in it. The shell takes screenshots for GNOME's own tool alone, known by its name."""
    from gi.repository import Gio, GLib
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(destination, object_path, interface, method, signature, *arguments):
        return bus.call_sync(destination, object_path, interface, method,
                             GLib.Variant(signature, arguments), None, 0, 10000, None).unpack()
    try:
        properties = ("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties")
        call(*properties, "Set", "(ssv)", "org.gnome.Shell", "OverviewActive",
             GLib.Variant("b", False))
        wait_for("GNOME's shell to leave its overview", lambda: not call(
            *properties, "Get", "(ss)", "org.gnome.Shell", "OverviewActive")[0])
        time.sleep(0.5)  # the overview's animation
        call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
             "RequestName", "(su)", "org.gnome.Screenshot", 4)
        done, _ = call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                       "org.gnome.Shell.Screenshot", "Screenshot", "(bbs)", False, False, path)
    except GLib.Error as error:
        raise Failed(f"GNOME's shell took no screenshot: {error.message}")
    finally:
        bus.close_sync(None)
    if not done:
        raise Failed("GNOME's shell took no screenshot")


def end(process, group):
    """Terminates a process, or its whole group, kills what is left after five seconds, and waits
    for the process."""
    def signal_all(number):
        try:
            if group:
                os.killpg(process.pid, number)
            elif process.poll() is None:
                process.send_signal(number)
        except ProcessLookupError:
            pass

    signal_all(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        signal_all(signal.SIGKILL)
        process.wait()
    if group:
        # What the group's leader started may outlive it a moment.
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                os.killpg(process.pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)
        signal_all(signal.SIGKILL)

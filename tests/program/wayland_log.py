# SPDX-License-Identifier: MIT
"""What the game asked of a Wayland compositor, read from its WAYLAND_DEBUG log. The log names
objects as xdg_toplevel@15 or, from libwayland 1.23 on, xdg_toplevel#15: both are read."""
import re

OBJECT = r"[@#]([0-9]+)"  # an object in a request, by its number, either way the log writes it


class ProtocolLog:
    def __init__(self, path):
        self.path = path

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def requests(self):
        """The lines of the requests the game sent, in order."""
        return [line + "\n" for line in self.text().splitlines() if " -> " in line]

    def mapped(self, title, app_id):
        """The steps of a first show, in their order: toplevel, title, app id, configure
        acknowledged, a frame."""
        steps = [r"-> xdg_surface" + OBJECT + r"\.get_toplevel",
                 r"-> xdg_toplevel" + OBJECT + r"\.set_title\(" + re.escape(f'"{title}"') + r"\)",
                 re.escape(f'set_app_id("{app_id}")'),
                 r"-> xdg_surface" + OBJECT + r"\.ack_configure",
                 r"-> wl_surface" + OBJECT + r"\.attach\(wl_buffer" + OBJECT,
                 r"-> wl_surface" + OBJECT + r"\.commit\(\)"]
        step = 0
        for line in self.requests():
            if step < len(steps) and re.search(steps[step], line):
                step += 1
        return step == len(steps)

    def toplevels(self):
        """Each toplevel made, in order: its surface's number and its own."""
        return re.findall(rf"-> xdg_surface{OBJECT}\.get_toplevel\(new id xdg_toplevel{OBJECT}",
                          self.text())

    def geometries(self, toplevel):
        """The window geometries set for the toplevel made so many toplevels after the first."""
        surface = self.toplevels()[toplevel][0]
        return [tuple(int(v) for v in found) for found in re.findall(
            rf"-> xdg_surface[@#]{surface}\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)",
            self.text())]

    def compositor_draws_frame(self):
        """The compositor took the drawing of the frame on itself: server-side decoration."""
        return bool(re.search(r"zxdg_toplevel_decoration_v1[@#]\d+\.configure\(2\)", self.text()))

    def parent_of(self, toplevel):
        """The number of the toplevel that the toplevel made so many after the first names as
        its parent; None before it names one."""
        own = self.toplevels()[toplevel][1]
        found = re.search(rf"-> xdg_toplevel[@#]{own}\.set_parent\(xdg_toplevel{OBJECT}\)",
                          self.text())
        return found.group(1) if found else None

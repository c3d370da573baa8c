# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game in the Wayland sessions of GNOME and KDE, as their own compositors run them: mutter,
GNOME Shell (mutter with the shell on top, with its settings daemon for X11 programs) or KWin
(BAC_COMPOSITOR), each with Xwayland, nested in the tests' own X server, at scale 1 or 2
(BAC_SCALE). The tests give real input to the host server, which the compositor passes on as a
session's keyboard and pointer would, and read the game through Xwayland. A mutter that no longer
nests (mutter 50, GNOME Shell 50) runs headless instead, and takes the input through its remote
desktop interface (headless_mutter.py).

The game is started as such a session starts a program (WAYLAND_DISPLAY, XDG_SESSION_TYPE,
XDG_CURRENT_DESKTOP and DISPLAY set, QT_QPA_PLATFORM not), and so runs on X11 through Xwayland.
(Weston's sessions, where it runs on Wayland itself, are tested in wayland_test.py.)"""

import glob
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from desktop_support.desktop import (WAIT_SECONDS, Desktop, MapRecorder, mutter_usage,
                                     processes_of_session, run_tests, start_desktop_for,
                                     wait_until)
from desktop_support.game import EXECUTABLE, box_of, fits, wait_fitted, wait_for_window

import headless_mutter

COMPOSITOR = os.environ.get("BAC_COMPOSITOR", "mutter")
DESKTOP = {"mutter": "GNOME", "gnome-shell": "GNOME", "kwin": "KDE"}[COMPOSITOR]
MUTTER = COMPOSITOR in ("mutter", "gnome-shell")
# The compositor's scale (BAC_SCALE); the output is the larger at scale 2, so that its work area
# still holds the window.
SCALE = int(os.environ.get("BAC_SCALE", "1"))
OUTPUT = (1024, 768) if SCALE == 1 else (1600, 1200)
SOCKET = "wayland-session"
# The keys each desktop binds to tiling a window (mutter's super+Up and super+Down maximize and
# restore, which, seen with mutter 43, give a window that fills the work area no other size).
KEYS = {"mutter": ["super+Left", "super+Right"],
        "kwin": ["super+Left", "super+Right", "super+Up", "super+Down"]}
KEYS["gnome-shell"] = KEYS["mutter"]


def nests():
    """Whether the compositor runs in a window of the host's: KWin does, and mutter did up to
    mutter 48 (Debian 13); mutter 50 (Debian forky) has no --nested."""
    return not MUTTER or "--nested" in mutter_usage(program=COMPOSITOR)


NESTED = nests()


def compositor_command(host_display, runtime, config):
    if MUTTER and NESTED:
        return ["dbus-run-session", "--", COMPOSITOR, "--wayland", "--nested",
                f"--wayland-display={SOCKET}"]
    if MUTTER:  # on the tests' session bus, which its input comes through
        return [COMPOSITOR, "--wayland", "--headless",
                f"--virtual-monitor={OUTPUT[0]}x{OUTPUT[1]}", f"--wayland-display={SOCKET}"]
    # With --scale=2 alone, KWin 6.3 makes its windowed output twice as large at scale 1: it takes
    # the scale from its output configuration. KWin 5.27 gives the scale --scale asks, with the
    # file there too.
    with open(os.path.join(config, "kwinoutputconfig.json"), "w", encoding="utf-8") as file:
        json.dump([{"name": "outputs",
                    "data": [{"connectorName": "X11-0", "scale": SCALE,
                              "mode": {"width": OUTPUT[0], "height": OUTPUT[1],
                                       "refreshRate": 60000}}]},
                   {"name": "setups",
                    "data": [{"lidClosed": False,
                              "outputs": [{"enabled": True, "outputIndex": 0,
                                           "position": {"x": 0, "y": 0}, "priority": 0}]}]}],
                  file)
    # kwin_wayland carries a file capability that a container's root may not be granted, so
    # it runs from a copy, which loses it; KWin's platform plugin wants the copy's name to be
    # kwin_wayland too.
    copy = os.path.join(runtime, "bin", "kwin_wayland")
    os.makedirs(os.path.dirname(copy))
    shutil.copy(shutil.which("kwin_wayland"), copy)
    # KWin's window on the host is as many logical pixels wide as asked.
    return ["dbus-run-session", "--", copy, f"--socket={SOCKET}", "--x11-display",
            host_display, f"--width={OUTPUT[0] // SCALE}", f"--height={OUTPUT[1] // SCALE}",
            f"--scale={SCALE}", "--xwayland"]


def x_displays_of_session(session):
    """The X display numbers whose sockets a process of that session listens on."""
    inodes = set()
    for pid in processes_of_session(session):
        try:
            for fd in os.scandir(f"/proc/{pid}/fd"):
                target = os.readlink(fd.path)
                if target.startswith("socket:["):
                    inodes.add(target[8:-1])
        except OSError:
            continue
    with open("/proc/net/unix", encoding="ascii") as table:
        rows = [line.split() for line in table.readlines()[1:]]
    return sorted(int(m.group(1)) for row in rows if len(row) == 8 and row[6] in inodes
                  for m in [re.search(r"/tmp/\.X11-unix/X(\d+)$", row[7])] if m)


def output_scale(env):
    """The scale of the compositor's output, as a Wayland client of its hears it (the probe, a
    bare Qt program, is told it as it starts; libwayland's log gives it)."""
    probe = subprocess.run([os.environ["BAC_PLATFORM_PROBE"]],
                           env=dict(env, WAYLAND_DEBUG="client", QT_QPA_PLATFORM="wayland"),
                           capture_output=True, text=True, timeout=WAIT_SECONDS, check=True)
    scales = set(re.findall(r"wl_output[@#]\d+\.scale\((\d+)\)", probe.stderr))
    if len(scales) != 1:
        raise AssertionError(f"no one scale of the output among {scales}: {probe.stderr[-2000:]}")
    return int(scales.pop())


def process_name(pid):
    try:
        with open(f"/proc/{pid}/comm", encoding="utf-8", errors="replace") as comm:
            return comm.read().strip()
    except OSError:
        return ""


def command_line(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return cmdline.read().replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return ""


class HostInput:
    """Real input to the host X server, which a nested compositor passes on to its session as a
    keyboard and pointer would. Points are given in the session's X pixels, which at a
    compositor's scale may count logical pixels: ratio of the host's pixels each."""

    def __init__(self, host, output, ratio):
        self.host, self.output, self.ratio = host, output, ratio

    def host_point(self, x, y):
        left, top = self.host.client(self.output)
        return str(left + round(x * self.ratio)), str(top + round(y * self.ratio))

    def focus(self):
        self.host.xdotool("windowactivate", "--sync", str(self.output))

    def move(self, x, y):
        self.host.xdotool("mousemove", *self.host_point(x, y))

    def button(self, button, pressed):
        self.host.xdotool("mousedown" if pressed else "mouseup", button)

    def point_at(self, x, y):
        # A nested compositor learns where the pointer is as it moves in its window.
        for step in (8, 4, 0):
            self.move(x + step, y + step)
            time.sleep(0.05)

    def click(self, x, y, button="1", repeat=1):
        self.point_at(x, y)
        self.host.xdotool("click", "--repeat", str(repeat), "--delay", "80", button)

    def key(self, combination):
        self.host.xdotool("key", combination)

    def type(self, text):
        self.host.xdotool("type", "--delay", "40", text)


class Session(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.host = start_desktop_for(cls, width=OUTPUT[0] + 200, height=OUTPUT[1] + 200,
                                     accessibility=False)
        runtime = tempfile.TemporaryDirectory(prefix="wayland-")
        cls.addClassCleanup(runtime.cleanup)
        os.chmod(runtime.name, 0o700)
        env = dict(cls.host.env, XDG_RUNTIME_DIR=runtime.name,
                   MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{OUTPUT[0]}x{OUTPUT[1]}",
                   MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(SCALE))
        if COMPOSITOR == "gnome-shell":
            env.update(cls.shell_environment(runtime.name))
        compositor = cls.host.spawn(
            *compositor_command(cls.host.env["DISPLAY"], runtime.name, env["XDG_CONFIG_HOME"]),
            env=env)
        wait_until(lambda: os.path.exists(os.path.join(runtime.name, SOCKET)),
                   f"{COMPOSITOR}'s Wayland socket", alive=compositor)
        if not NESTED:
            wait_until(headless_mutter.is_up, "mutter's display configuration and remote desktop",
                       alive=compositor)
            if SCALE != 1:
                headless_mutter.set_scale(SCALE)
        number = wait_until(lambda: x_displays_of_session(compositor.pid),
                            f"{COMPOSITOR}'s Xwayland", alive=compositor)[0]
        if NESTED:
            output = wait_until(lambda: cls.compositor_window(compositor),
                                f"{COMPOSITOR}'s window", alive=compositor)

        # The session as its programs see it, read through Xwayland.
        cls.session = Desktop(width=OUTPUT[0], height=OUTPUT[1])
        cls.addClassCleanup(cls.session.stop)
        cls.session.env = dict(env, DISPLAY=f":{number}", WAYLAND_DISPLAY=SOCKET,
                               XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP=DESKTOP)
        del cls.session.env["MUTTER_DEBUG_DUMMY_MODE_SPECS"]
        del cls.session.env["MUTTER_DEBUG_DUMMY_MONITOR_SCALES"]
        if MUTTER:  # whose Xwayland takes only the clients it authorizes
            authority = wait_until(lambda: glob.glob(os.path.join(runtime.name,
                                                                  ".mutter-Xwaylandauth.*")),
                                   "mutter's Xwayland authority file", alive=compositor)[0]
            cls.session.env["XAUTHORITY"] = authority
        # The compositor publishes its X11 window manager's check window once it manages.
        wait_until(cls.session.supporting_wm_check, f"{COMPOSITOR}'s X11 window manager",
                   alive=compositor)
        # What the session takes for the whole screen where no work area is published.
        cls.session.width, cls.session.height = cls.session.screen_size()
        # How many of the compositor's output pixels a pixel of the session's X screen takes.
        ratio = OUTPUT[0] / cls.session.width
        # The scale X11 programs draw at for the session's X screen to look as its Wayland
        # clients do: 1 where the compositor scales the screen up itself (KWin 5.27).
        cls.x11_scale = round(SCALE / ratio)
        if NESTED:
            cls.input = HostInput(cls.host, output, ratio)
        else:
            cls.input = headless_mutter.RemoteDesktopInput(ratio / SCALE)
            cls.addClassCleanup(cls.input.close)

        cls.compositor = compositor
        cls.wait_for_xwayland_startup_scripts()
        if COMPOSITOR == "gnome-shell":
            # The programs of GNOME Shell's session talk to it on its session bus.
            cls.session.env["DBUS_SESSION_BUS_ADDRESS"] = wait_until(
                cls.shell_bus, "GNOME Shell's session bus", alive=compositor)
            cls.start_settings_daemon()
        elif COMPOSITOR == "kwin":
            cls.set_fonts_density_as_plasma_does()
        cls.maps = MapRecorder(cls.session)
        cls.addClassCleanup(cls.maps.close)
        cls.game = cls.host.spawn(EXECUTABLE, env=cls.session.env)
        cls.window = wait_for_window(cls.session, cls.game)
        if COMPOSITOR == "gnome-shell":
            cls.leave_the_overview()

    @classmethod
    def shell_environment(cls, runtime):
        """What GNOME Shell needs around it that a session gives it: a system bus (a second bus
        of the tests' stands in for it), and its settings, which it reads for the GNOME desktop
        (GNOME's overrides of mutter's settings among them) from a key file of the test's."""
        system_bus = os.path.join(runtime, "system_bus")
        bus = cls.host.spawn("dbus-daemon", "--session", "--nofork",
                             f"--address=unix:path={system_bus}")
        wait_until(lambda: os.path.exists(system_bus), "the system bus", alive=bus)
        return {"DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={system_bus}",
                "GSETTINGS_BACKEND": "keyfile", "XDG_CURRENT_DESKTOP": "GNOME"}

    @classmethod
    def shell_bus(cls):
        """The session bus GNOME Shell serves on, for the programs of its session."""
        for pid in processes_of_session(cls.compositor.pid):
            if process_name(pid) == "gnome-shell":
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    variables = dict(item.split(b"=", 1) for item in environ.read().split(b"\0")
                                     if b"=" in item)
                return variables[b"DBUS_SESSION_BUS_ADDRESS"].decode()
        return None

    @classmethod
    def wait_for_xwayland_startup_scripts(cls):
        """KWin 6.3 runs the scripts of /etc/xdg/Xwayland-session.d as its Xwayland starts, and
        one of them was still running here as its window manager came up (6 starts of 6);
        mutter 43 and 48 and KWin 5.27 name no such folder. One of them, gnome-settings-daemon's
        00-xrdb, merges the system's X resources with xrdb, which reads them and writes them
        back, so a density written meanwhile is lost."""
        def running():
            return [pid for pid in processes_of_session(cls.compositor.pid)
                    if "/Xwayland-session.d/" in command_line(pid)]
        wait_until(lambda: not running(), f"{COMPOSITOR}'s Xwayland start-up scripts to end",
                   alive=cls.compositor)

    @classmethod
    def start_settings_daemon(cls):
        """GNOME's settings daemon for X11 programs, as a GNOME session runs it: it tells them the
        screen's density (Xft.dpi), twice 96 at scale 2, from the monitors' scale that GNOME
        Shell gives it."""
        daemon = cls.host.spawn("/usr/libexec/gsd-xsettings", env=cls.session.env)
        wait_until(lambda: f"Xft.dpi:\\t{96 * SCALE}\\n" in cls.session.x(
            "xprop", "-root", "RESOURCE_MANAGER"), "Xft.dpi from GNOME's settings daemon",
                   alive=daemon)

    @classmethod
    def set_fonts_density_as_plasma_does(cls):
        """Plasma's font settings module, which its session runs at the start (kcminit), tells
        X11 programs the density of a screen they scale for themselves in the X resources, as
        plasma-workspace's history of that module says; it is not installed here, so the test
        writes there what it takes that density to be, 96 dpi times the screen's scale."""
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {96 * cls.x11_scale}\n",
                       env=cls.session.env, text=True, timeout=WAIT_SECONDS, check=True)

    @classmethod
    def leave_the_overview(cls):
        """GNOME Shell starts in its overview, where the windows take no input; a player leaves
        it with a key or a click, the tests through the shell's own property."""
        def shell_property(*call):
            return subprocess.run(
                ["gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path",
                 "/org/gnome/Shell", "--method", *call], env=cls.session.env, check=True,
                capture_output=True, text=True, timeout=WAIT_SECONDS).stdout
        overview = ("org.gnome.Shell", "OverviewActive")
        shell_property("org.freedesktop.DBus.Properties.Set", *overview, "<false>")
        wait_until(lambda: "false" in shell_property("org.freedesktop.DBus.Properties.Get",
                                                     *overview), "the overview to close",
                   alive=cls.compositor)

    @classmethod
    def compositor_window(cls, compositor):
        """The compositor's output window on the host server, found by its process (mutter's has
        no WM_NAME)."""
        for pid in processes_of_session(compositor.pid):
            try:
                found = cls.host.xdotool("search", "--onlyvisible", "--pid", str(pid))
                return int(found.split()[0])
            except (subprocess.CalledProcessError, IndexError):
                continue
        return None

    # Input ------------------------------------------------------------------------------------

    def click(self, x, y, repeat=1):
        self.input.click(x, y, repeat=repeat)

    def title_point(self):
        x, y, width, _ = self.session.frame(self.window)
        top = self.session.frame_extents(self.window)[2]
        return x + width // 2, y + top // 2

    def click_into_the_guess_box(self):
        x, y = self.session.client(self.window)
        self.input.focus()
        self.click(x + 320, y + 40)

    def frame_pixels(self):
        """How many of the session's X pixels a pixel of the compositor's window frames takes.
        KWin draws its frames at its scale, and its session's X screen counts logical pixels
        under KWin 5 and the output's under KWin 6. Mutter's frames keep the session's pixels:
        its title bar is 37 pixels high at scale 1 and 2 (mutter 43), 39 at scale 2 (mutter 48)."""
        if COMPOSITOR != "kwin":
            return 1
        return SCALE * self.session.screen_size()[0] // OUTPUT[0]

    # Checks ------------------------------------------------------------------------------------

    def fits(self):
        return fits(self.session, self.window)

    def wait_fitted(self, after):
        wait_fitted(self.session, self.game, self.window, after)

    def box(self):
        return box_of(self.session, self.game)

    def test_0_runs_at_the_scale_it_was_started_with(self):
        # Every other row is judged at this scale.
        self.assertEqual(output_scale(self.session.env), SCALE, "the output's scale")

    def test_1_fills_the_work_area_from_its_first_frame(self):
        self.wait_fitted("at the start")
        if "_NET_REQUEST_FRAME_EXTENTS" not in self.session.x("xprop", "-root", "_NET_SUPPORTED"):
            self.skipTest(f"{COMPOSITOR} cannot tell a frame before it maps the window")
        x, y, width, height = self.session.frame(self.window)
        extents = self.session.frame_extents(self.window)
        told = self.session.frame_told_before_map()
        if told != extents:
            # As on X11, mutter 48 (Debian 13) draws frames in a client of its own, which frames a
            # window only once it is mapped, and tells a frame of nothing before. GNOME Shell 43
            # at scale 2 tells a title bar 88 pixels high (37 while its settings daemon is new)
            # and draws it 74.
            self.skipTest(f"{COMPOSITOR} tells the frame {told} before it maps a window, and then "
                          f"gives it the frame {extents}")
        self.assertEqual(self.maps.size_when_taken_in(self.window),
                         (width - extents[0] - extents[1], height - extents[2] - extents[3]),
                         "the size the window was first shown at")
        self.assertEqual((x, y), self.session.work_area()[:2])

    def test_2_stays_so_after_a_title_drag_and_a_double_click(self):
        self.wait_fitted("at the start")
        x, y = self.title_point()
        self.input.point_at(x, y)
        self.input.button("1", True)
        time.sleep(0.3)
        for step in range(1, 7):
            self.input.move(x + 20 * step, y + 15 * step)
            time.sleep(0.05)
        self.input.button("1", False)
        self.wait_fitted("a title bar drag")
        self.click(*self.title_point(), repeat=2)
        time.sleep(0.5)
        self.wait_fitted("a double-click on the title")

    def test_3_stays_so_after_the_desktops_keys_and_buttons(self):
        self.click_into_the_guess_box()
        for key in KEYS[COMPOSITOR]:
            with self.subTest(key=key):
                self.wait_fitted("before the key")
                # Each key must have reached the desktop: it gave the window another size.
                for _ in range(3):
                    sizes = self.session.configures(self.window)
                    self.input.key(key)
                    time.sleep(1)
                    given = sizes()
                    if any(size != given[-1] for size in given):
                        break
                self.assertTrue(any(size != given[-1] for size in given),
                                f"{key} changed nothing: {given}")
                self.wait_fitted(f"{key}")
        if COMPOSITOR == "kwin":  # mutter's title bar offers the window no maximize button
            x, y, width, _ = self.session.frame(self.window)
            maximize = (x + width - 48 * self.frame_pixels(), self.title_point()[1])
            for press in ("maximize", "restore"):
                self.click(*maximize)
                time.sleep(0.5)
                self.wait_fitted(f"the {press} button")

    def test_4_the_message_box_is_centred_and_its_dismissing_key_goes_no_further(self):
        self.click_into_the_guess_box()
        self.input.type("12")
        self.input.key("Return")
        box = wait_until(self.box, "the message box", alive=self.game)
        actions = set(re.findall(r"_NET_WM_ACTION_(\w+)",
                                 self.session.property(box, "_NET_WM_ALLOWED_ACTIONS")))
        self.assertFalse(actions & {"MAXIMIZE_HORZ", "MAXIMIZE_VERT"}, actions)
        if MUTTER:  # KWin offers to minimize any window
            self.assertNotIn("MINIMIZE", actions)

        if COMPOSITOR == "gnome-shell":
            # GNOME attaches a modal dialog to its window and centres it on that window, wherever
            # the dialog asks to be (mutter's attach-modal-dialogs, which GNOME's overrides turn
            # on): here on the work area the window fills, lower than the screen's centre by half
            # the top bar.
            area, where = self.session.frame(self.window), "the game's window"
        else:
            area, where = (0, 0, *self.session.screen_size()), "the screen"

        def centre_offset():
            x, y, width, height = self.session.frame(box)
            left, top, across, down = area
            return (2 * (x - left) + width - across, 2 * (y - top) + height - down)
        # Within a pixel of the centre, in the frames' pixels: the box is placed before it is
        # framed, from the game window's frame, and KWin 6 at scale 2 draws a dialog's sides
        # (which a maximized window lacks) two pixels wide.
        wait_until(lambda: all(abs(d) <= 2 * self.frame_pixels() for d in centre_offset()),
                   f"the box centred on {where}", alive=self.game)
        # Modal: a click on the window behind leaves the box up.
        x, y = self.session.client(self.window)
        self.click(x + 400, y + 400)
        time.sleep(0.3)
        self.assertIsNotNone(self.box())
        self.input.key("Return")
        wait_until(lambda: self.box() is None, "the box to be dismissed", alive=self.game)
        time.sleep(0.5)
        self.assertIsNone(self.box(), "the dismissing key refused the guess again")

    def test_5_draws_at_the_scale_the_session_tells_x11_programs(self):
        if COMPOSITOR == "mutter":
            self.skipTest("mutter alone tells X11 programs no scale: GNOME's session does, through"
                          " GNOME Shell's settings daemon")
        # The guess box, 129 pixels wide at 96 dpi and white, is the longest white run in any row
        # of the window's top 77 pixels at 96 dpi; what else is white there is the prompt's text.
        width, height, pixels = self.session.screenshot(self.window)

        def longest_white_run(row):
            longest = run = 0
            for x in range(width):
                start = 3 * (row * width + x)
                run = run + 1 if pixels[start:start + 3] == b"\xff\xff\xff" else 0
                longest = max(longest, run)
            return longest
        self.assertEqual(max(longest_white_run(row)
                             for row in range(min(77 * self.x11_scale, height))),
                         129 * self.x11_scale,
                         "the guess box's width, with the X resources now "
                         + self.session.x("xprop", "-root", "RESOURCE_MANAGER").strip())


if __name__ == "__main__":
    run_tests()

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""A desktop of the tests' own: an X server, a window manager, a panel that shrinks the work
area, the accessibility bus, and the game, all read and driven from outside like a player and a
screen reader would.

Every process a desktop starts ends with it, on every path out of a test: stop() ends them all,
and is also run at exit and when the fixture is asked to stop (SIGTERM, SIGINT, SIGHUP); should
the fixture itself be killed, the kernel sends its children SIGTERM. None of them holds the
fixture's output open, so CTest never waits on a straggler; what they print goes to a log that
stop() copies to the fixture's standard error."""

import atexit
import ctypes
import faulthandler
import glob
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# What the game goes by on the desktop: the name of its desktop entry, X11 class, Wayland
# application id and accessibility bus name, and its main window's title, as the build set them.
APP_ID = os.environ.get("BAC_APP_ID", "")
TITLE = os.environ.get("BAC_WINDOW_TITLE", "")
# How long a test waits for what it needs before it gives up: every wait ends as soon as what it
# waits for is there, so this only bounds a failing run: six times the 10 s that was seen not to
# be enough under a load average of about 60.
WAIT_SECONDS = 60
# Asks the window manager for a new window's frame, as the game does (tests/desktop/frame_probe).
FRAME_PROBE = os.environ.get("BAC_FRAME_PROBE", "")
# The properties that tell when xev has begun to listen, and when it has all events until then.
XEV_START_MARK = "_BULLS_AND_COWS_TEST_XEV_START"
XEV_END_MARK = "_BULLS_AND_COWS_TEST_XEV_END"
# The fields of ICCCM's WM_SIZE_HINTS, in their order.
SIZE_HINTS_FIELDS = ("flags", "x", "y", "width", "height", "min_width", "min_height", "max_width",
                     "max_height", "width_inc", "height_inc", "min_aspect_x", "min_aspect_y",
                     "max_aspect_x", "max_aspect_y", "base_width", "base_height", "win_gravity")
# Starting the display server, window manager and panel can take longer on a loaded machine.
START_SECONDS = 30
SKIPPED = 77  # what CTest is told when no display server can be started here

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)
_running = set()  # desktops not yet stopped


# The window managers the game is tried under, and how each is started on a bare X server.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "metacity": ["metacity", "--sm-disable", "--no-composite"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin": ["kwin_x11", "--replace"],
    "refusing": [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                              "refusing_window_manager.py")],
}
# KWin's keys are bound by the global shortcut daemon. KDE Frameworks 5 (Debian 12) has the session
# bus start it on demand; KDE Frameworks 6 (Debian 13) leaves it to systemd, so here it is started
# beside KWin where it is installed.
SHORTCUT_DAEMONS = glob.glob("/usr/lib/*/libexec/kglobalacceld")


class NoXServer(Exception):
    """Raised when no X server can be started here; the tests are then skipped."""


class NoWindowManager(Exception):
    """Raised when the window manager asked for is not installed here, or is one that cannot
    manage an X server; its tests are then skipped."""


class WindowManagerFailed(AssertionError):
    """Raised when the window manager asked for is installed and did not take over the screen:
    its tests fail."""


class ProcessEnded(AssertionError):
    """Raised when a process a wait depends on has ended."""


# What a reading raises while what it reads is not there yet: a tool that finds nothing, a
# property not yet written, an accessible not yet in the tree, or AT-SPI's "No such object path"
# for one that is not yet (or no longer) registered.
_NOT_YET = (subprocess.SubprocessError, ValueError, LookupError)
try:
    from gi.repository import GLib
    _NOT_YET += (GLib.GError,)
except ImportError:  # without PyGObject, nothing reads accessibles
    pass


def wait_until(predicate, what, timeout=WAIT_SECONDS, alive=None):
    """Polls predicate until it returns something true; fails naming what was awaited. With
    alive, a process or a tuple of them, fails at once when one of them has ended."""
    deadline = time.monotonic() + timeout
    last = None
    processes = alive if isinstance(alive, tuple) else () if alive is None else (alive,)
    while time.monotonic() < deadline:
        for process in processes:
            if process.poll() is not None:
                raise ProcessEnded(f"{process.args[0]} ended with status {process.returncode} "
                                   f"while waiting for {what}")
        try:
            last = predicate()
        except _NOT_YET as error:
            last = error
        else:
            if last:
                return last
        time.sleep(0.05)
    raise AssertionError(f"timed out after {timeout} s waiting for {what} (last: {last!r})")


def mutter_usage(env=None, program="mutter"):
    """What `mutter --help` (or `gnome-shell --help`, mutter with the shell on top) prints,
    which names the ways this mutter can run (mutter 50, in Debian forky, has neither --x11 nor
    --nested)."""
    return subprocess.run([program, "--help"], env=env, capture_output=True, text=True,
                          timeout=WAIT_SECONDS, check=False).stdout


def written_so_far(file):
    """What a running program has written so far to a file of the test's (its stderr, say). The
    program shares the file's offset, so the file is read where it lies, the offset left where
    the program goes on writing."""
    descriptor = file.fileno()
    return os.pread(descriptor, os.fstat(descriptor).st_size, 0).decode(errors="replace")


def processes_of_session(session):
    """The ids of the live processes in that session, whose leader the tests started. A zombie
    is left out: it holds nothing, and where nothing reaps orphans (a container's first process
    may not) it would never go."""
    for stat_path in glob.glob("/proc/[0-9]*/stat"):
        try:
            with open(stat_path, encoding="ascii", errors="replace") as stat:
                state, _, _, in_session = stat.read().rpartition(")")[2].split()[:4]
        except OSError:
            continue  # a process that ended meanwhile
        if int(in_session) == session and state != "Z":
            yield int(stat_path.split("/")[2])


def _end_with_the_fixture():
    """Runs in each child before it starts: the kernel sends it SIGTERM if the fixture dies."""
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _stop_all():
    for desktop in list(_running):
        desktop.stop()


def _stop_on_signal(number, _frame):
    # Leaves through SystemExit, so that cleanups, finally blocks and atexit all run.
    raise SystemExit(128 + number)


atexit.register(_stop_all)
for _number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(_number, _stop_on_signal)


def _position(xwininfo):
    """The position on the screen that xwininfo printed."""
    return tuple(int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", xwininfo).group(1))
                 for axis in ("X", "Y"))


def _size(xwininfo):
    """The width and height that xwininfo printed."""
    return tuple(int(re.search(rf"{name}:\s+(\d+)", xwininfo).group(1))
                 for name in ("Width", "Height"))


def _configure_events(xev_output):
    """The ConfigureNotify events that xev printed, each as the position it tells, the width, the
    height and whether the event was synthetic."""
    return [((int(x), int(y)), int(width), int(height), synthetic == "YES")
            for synthetic, x, y, width, height in re.findall(
                r"ConfigureNotify event[^\n]*synthetic (YES|NO)[^\n]*\n[^\n]*\((-?\d+),(-?\d+)\), "
                r"width (\d+), height (\d+)", xev_output)]


class Desktop:
    def __init__(self, width=1024, height=768, panel_height=30, window_manager="openbox",
                 accessibility=True, resizable=False):
        """With resizable, the X server is Xephyr, nested in an Xvfb of its own, whose resolution
        xrandr can change (Xvfb's cannot)."""
        self.width, self.height, self.panel_height = width, height, panel_height
        self.resizable = resizable
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.processes = []
        self.env = dict(os.environ)
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "XAUTHORITY",
                         "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"):
            self.env.pop(variable, None)
        self.env["QT_QPA_PLATFORMTHEME"] = ""
        if accessibility:
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            # Nothing joins an accessibility bus, the window managers built on GTK included.
            self.env["NO_AT_BRIDGE"] = "1"
            self.env["GTK_A11Y"] = "none"
        self.log = tempfile.TemporaryFile(prefix="desktop-log-")
        _running.add(self)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    # Processes ---------------------------------------------------------------------------------

    def spawn(self, *command, **options):
        options.setdefault("env", self.env)
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", self.log)
        process = subprocess.Popen(command, start_new_session=True,
                                   stdin=subprocess.DEVNULL, preexec_fn=_end_with_the_fixture,
                                   **options)
        self.processes.append(process)
        return process

    def start(self, panel=None):
        # Now and then, with many desktops starting at once, a client cannot open the display
        # that its server just announced; a server started afresh serves it.
        for attempt in range(3):
            try:
                self.start_server()
                self.start_window_manager()
                break
            except WindowManagerFailed:
                if attempt == 2:
                    raise
                self.end_processes()
        if panel is not None:
            self.start_panel(panel, self.panel_height)
        if self.accessibility:
            # The accessibility bus must be up before the game starts, or the game never joins.
            self.spawn("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
            from desktop_support import accessibility  # pylint: disable=import-outside-toplevel
            wait_until(accessibility.bus_is_up, "the accessibility bus", START_SECONDS)

    def start_server(self):
        screen = f"{self.width}x{self.height}"
        self.env["DISPLAY"] = self._start_x_server("Xvfb", "-screen", "0", f"{screen}x24")
        if self.resizable:
            self.env["DISPLAY"] = self._start_x_server("Xephyr", "-screen", screen,
                                                       "-resizeable")
        if os.environ.get("BAC_OWN_SESSION_BUS"):
            # Services the bus starts (KWin's global shortcuts among them) need the display.
            subprocess.run(["dbus-update-activation-environment", f"DISPLAY={self.env['DISPLAY']}"],
                           env=self.env, check=True, timeout=WAIT_SECONDS)

    def _start_x_server(self, server, *arguments):
        read_end, write_end = os.pipe()
        try:
            # -noreset: an X server resets when its last client leaves, and refuses the clients
            # that connect meanwhile (seen with Xvfb), as the tests' short-lived probes do.
            process = self.spawn(server, "-displayfd", str(write_end), "-nolisten", "tcp",
                                 "-noreset", *arguments, pass_fds=(write_end,),
                                 stderr=subprocess.DEVNULL)
        except OSError as error:
            raise NoXServer(f"{server} could not be run: {error}") from error
        finally:
            os.close(write_end)
        return f":{self._read_display(read_end, process)}"

    def start_window_manager(self):
        # Each window manager gets settings of its own, not those of whoever runs the tests.
        self.config = tempfile.TemporaryDirectory(prefix="desktop-config-")
        self.env["XDG_CONFIG_HOME"] = self.config.name
        self.env["KWIN_COMPOSE"] = "N"  # KWin without compositing, as on a plain X server
        self.env["KDE_DEBUG"] = "1"  # and without a crash handler that starts it again
        command = WINDOW_MANAGERS[self.window_manager]
        if self.window_manager == "mutter":
            self.check_mutter_runs_on_x11()
        if self.window_manager == "kwin" and SHORTCUT_DAEMONS:
            self.spawn(SHORTCUT_DAEMONS[0])
            wait_until(lambda: self.session_bus_has("org.kde.kglobalaccel"),
                       "the global shortcut daemon", START_SECONDS)
        try:
            manager = self.spawn(*command, stdout=self.log)  # openbox speaks on its output
        except OSError as error:
            raise NoWindowManager(f"{command[0]} could not be run: {error}") from error
        # A window manager publishes the work area once it has taken over the screen.
        try:
            wait_until(lambda: self.work_area()[2:] == (self.width, self.height) and
                       self.supporting_wm_check(), f"{command[0]} to take over the screen",
                       START_SECONDS, alive=manager)
        except AssertionError as error:
            raise WindowManagerFailed(f"{command[0]} did not start: {error}") from error

    def check_mutter_runs_on_x11(self):
        """Skips the tests where mutter can no longer manage an X server: mutter 50 (Debian
        forky) has no --x11, as GNOME runs only on Wayland there."""
        try:
            usage = mutter_usage(self.env)
            version = subprocess.run(["mutter", "--version"], env=self.env, capture_output=True,
                                     text=True, timeout=WAIT_SECONDS, check=False).stdout
        except OSError as error:
            raise NoWindowManager(f"mutter could not be run: {error}") from error
        if "--x11" not in usage:
            raise NoWindowManager(f"{version.splitlines()[0] if version else 'this mutter'} "
                                  "cannot manage an X server: it has no --x11")

    def session_bus_has(self, name):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            env=self.env, capture_output=True, text=True, timeout=WAIT_SECONDS, check=False)
        return "boolean true" in reply.stdout

    def supporting_wm_check(self):
        return "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

    def start_panel(self, panel, height, *span):
        """Starts a panel along the bottom edge (or the part of it that span, left and width,
        names) and waits until the work area has shrunk by it."""
        # Now and then, with several desktops starting at once, the window manager never takes
        # in the panel's strut; a panel started again is taken in.
        for _ in range(4):
            process = self.spawn(panel, str(height), *map(str, span), stdout=subprocess.PIPE)
            if process.stdout.readline().strip() != b"ready":
                raise AssertionError("the panel did not start")
            try:
                wait_until(lambda: self.work_area()[3] == self.height - height,
                           "the panel's strut to shrink the work area", timeout=15)
                return process
            except AssertionError:
                process.terminate()
                process.wait(timeout=WAIT_SECONDS)
                process.stdout.close()
                self.processes.remove(process)
        raise AssertionError("the window manager never took in the panel's strut")

    def end_processes(self):
        for process in reversed(self.processes):
            self._terminate(process)
        for process in reversed(self.processes):
            self._reap(process)
        self.processes.clear()

    def end_process(self, process):
        """Ends one of the processes started here, ahead of the others, unless it has been
        ended so already."""
        if process not in self.processes:
            return
        self._terminate(process)
        self._reap(process)
        self.processes.remove(process)

    @staticmethod
    def _terminate(process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass

    @staticmethod
    def _reap(process):
        try:
            process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=WAIT_SECONDS)
        if process.stdout is not None:
            process.stdout.close()
        # A leader can end before the rest of its session: dbus-run-session, told to end, leaves
        # KWin still writing its configuration into the desktop's folder, which stop() is about
        # to remove.
        try:
            wait_until(lambda: not any(processes_of_session(process.pid)),
                       f"the rest of {process.args[0]}'s session to end", WAIT_SECONDS)
        except AssertionError:
            for pid in processes_of_session(process.pid):
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass

    @staticmethod
    def _read_display(read_end, server):
        deadline = time.monotonic() + START_SECONDS
        data = b""
        os.set_blocking(read_end, False)
        while time.monotonic() < deadline and not data.endswith(b"\n"):
            if server.poll() is not None:
                break
            try:
                data += os.read(read_end, 64)
            except BlockingIOError:
                time.sleep(0.02)
        os.close(read_end)
        if not data.strip().isdigit():
            raise NoXServer(f"{server.args[0]} started but announced no display")
        return int(data)

    def stop(self):
        """Ends every process started here, and copies what they printed to standard error."""
        self.end_processes()
        if getattr(self, "config", None) is not None:
            self.config.cleanup()
            self.config = None
        if self in _running:
            _running.discard(self)
            self.log.seek(0)
            printed = self.log.read().decode(errors="replace")
            self.log.close()
            if printed.strip():
                sys.stderr.write(f"--- what the desktop's processes printed ---\n{printed}")
                sys.stderr.flush()

    # Reading the X server ----------------------------------------------------------------------

    def x(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=WAIT_SECONDS, check=True).stdout

    def xdotool(self, *arguments):
        return self.x("xdotool", *arguments)

    def work_area(self):
        """The work area; the whole screen where the window manager publishes none (KWin does
        not until something takes a strut)."""
        numbers = re.findall(r"\d+", self.x("xprop", "-root", "_NET_WORKAREA").partition("=")[2])
        if not numbers:
            return (0, 0, self.width, self.height)
        return tuple(int(n) for n in numbers[:4])

    def windows_named(self, pattern):
        try:
            found = self.xdotool("search", "--onlyvisible", "--name", pattern)
        except subprocess.CalledProcessError:
            return []
        return [int(w) for w in found.split()]

    def window_of(self, process, pattern):
        """A visible window of that process whose name matches the pattern, or None."""
        try:
            found = self.xdotool("search", "--all", "--onlyvisible", "--pid", str(process.pid),
                                 "--name",
                                 pattern)
        except subprocess.CalledProcessError:
            return None
        return int(found.split()[0]) if found.split() else None

    def property(self, window, name):
        return self.x("xprop", "-id", str(window), name)

    def frame(self, window):
        """The window's outer rectangle, title bar and borders included."""
        x, y, width, height = self.client_area(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def client_area(self, window):
        """The rectangle of the window's client area on the screen, found without the frame
        extents."""
        info = self.x("xwininfo", "-id", str(window))
        return (*_position(info), *_size(info))

    def frame_extents(self, window):
        extents = self.property(window, "_NET_FRAME_EXTENTS")
        return tuple(int(n) for n in re.findall(r"\d+", extents.split("=", 1)[1]))

    def client(self, window):
        """Where the window's client area starts on the screen."""
        return _position(self.x("xwininfo", "-id", str(window)))

    def xev_recording(self, window, *events):
        """Starts xev on the window (None: the root) for these kinds of events and returns once
        xev listens; call the result to stop xev and read what it printed. (A fixed wait for xev
        was too short on a loaded machine: xev missed the first events that followed.)"""
        target = ("-root",) if window is None else ("-id", str(window))
        selected = [argument for kind in (*events, "property") for argument in ("-event", kind)]
        output = tempfile.TemporaryFile(mode="w+", prefix="xev-")
        recorder = self.spawn("xev", *target, *selected, stdout=output)

        def marked(mark):
            # The server hands xev its events in the order it made them: once a property set
            # now reaches xev's output, xev listens, and everything before it is there too.
            self.x("xprop", *target, "-f", mark, "8s", "-set", mark, "1")
            output.seek(0)
            return f"({mark})" in output.read()
        wait_until(lambda: marked(XEV_START_MARK), "xev to listen", alive=recorder)

        def printed():
            time.sleep(0.3)  # for the window manager's last answers
            wait_until(lambda: marked(XEV_END_MARK), "xev's last events", alive=recorder)
            recorder.terminate()
            recorder.wait(timeout=WAIT_SECONDS)
            self.processes.remove(recorder)
            output.seek(0)
            with output:
                return output.read()
        return printed

    def configures(self, window):
        """Starts recording the sizes the window is given; call the result to read them."""
        printed = self.xev_recording(window, "structure")
        return lambda: [(width, height) for _, width, height, _ in _configure_events(printed())]

    def geometry_changes(self, window, seconds, meanwhile=lambda: None):
        """The new sizes the window is given over that many seconds and the moves on the screen
        it is told of (the synthetic ConfigureNotify that openbox, xfwm4, KWin and mutter send
        for that; metacity sends none: seen on Debian 12 and 13), each as the event's position
        and size and whether it was synthetic. Calls meanwhile() once recording.

        A real ConfigureNotify that keeps the size moved the window only inside its frame:
        mutter 48's frames client does that a pixel at a time after a new screen size, with the
        frame staying where it is on the screen. A synthetic one that tells the place and size
        the window already has is a window manager's answer to a request that changed nothing
        (all five send it, on Debian 12 and 13; in a CI run mutter 43 sent one just after the
        window was fitted): neither a size nor a move."""
        window_info = self.x("xwininfo", "-id", str(window))
        size, on_screen = _size(window_info), _position(window_info)
        printed = self.xev_recording(window, "structure")
        meanwhile()
        time.sleep(seconds)
        changes = []
        for position, width, height, synthetic in _configure_events(printed()):
            if (width, height) != size or (synthetic and position != on_screen):
                changes.append(((*position, width, height), synthetic))
            size = (width, height)
            if synthetic:
                on_screen = position
        return changes

    def screen_size(self):
        """The size of the X screen, as it is now."""
        return _size(self.x("xwininfo", "-root"))

    def send_to_root(self, window, message_type, *data):
        """Sends the window manager a client message about the window, as a pager would."""
        from Xlib import X, display  # pylint: disable=import-outside-toplevel
        from Xlib.protocol import event  # pylint: disable=import-outside-toplevel
        connection = display.Display(self.env["DISPLAY"])
        try:
            root = connection.screen().root
            message = event.ClientMessage(
                window=connection.create_resource_object("window", window), client_type=
                connection.intern_atom(message_type), data=(32, (list(data) + [0] * 5)[:5]))
            root.send_event(message, event_mask=X.SubstructureRedirectMask |
                            X.SubstructureNotifyMask)
            connection.sync()
        finally:
            connection.close()

    def hold_keys(self, combination, held, pause=0.05):
        """Presses the keys of the combination (key names joined by "+", such as "Insert+KP_Enter";
        "alt" for the left Alt) in turn, pause seconds apart, calls held(), and lets go of them
        in the reverse order, however held() ends. Each key is its keysym's first key code, with
        no other modifier than those the combination names: xdotool presses Alt with KP_Subtract
        on Debian forky's key map."""
        from Xlib import X, XK, display  # pylint: disable=import-outside-toplevel
        from Xlib.ext import xtest  # pylint: disable=import-outside-toplevel
        connection = display.Display(self.env["DISPLAY"])
        try:
            codes = []
            for name in combination.split("+"):
                keysym = XK.string_to_keysym({"alt": "Alt_L"}.get(name, name))
                codes.append(connection.keysym_to_keycode(keysym))
                if not keysym or not codes[-1]:
                    raise ValueError(f"no key {name!r} in the key map")
            for code in codes:
                xtest.fake_input(connection, X.KeyPress, code)
                connection.sync()
                time.sleep(pause)
            try:
                held()
            finally:
                for code in reversed(codes):
                    xtest.fake_input(connection, X.KeyRelease, code)
                    connection.sync()
                    time.sleep(pause)
        finally:
            connection.close()

    def set_size_hints(self, window, **fields):
        """Writes the window's WM_NORMAL_HINTS from outside, as another client could: the flags and
        the fields of ICCCM's WM_SIZE_HINTS named (for example width_inc=10)."""
        from Xlib import Xatom, display  # pylint: disable=import-outside-toplevel
        values = [fields.get(name, 0) for name in SIZE_HINTS_FIELDS]
        connection = display.Display(self.env["DISPLAY"])
        try:
            connection.create_resource_object("window", window).change_property(
                Xatom.WM_NORMAL_HINTS, Xatom.WM_SIZE_HINTS, 32, values)
            connection.sync()
        finally:
            connection.close()

    def frame_told_before_map(self):
        """The frame extents the window manager answers _NET_REQUEST_FRAME_EXTENTS with for a
        new, unmapped window; None without an answer."""
        told = subprocess.run([FRAME_PROBE, str(WAIT_SECONDS)], env=self.env,
                              capture_output=True, text=True, timeout=2 * WAIT_SECONDS,
                              check=True).stdout.split()
        return None if told == ["none"] else tuple(int(n) for n in told)

    def set_monitors(self, *monitors):
        """Splits the screen into RandR monitors, each (name, x, y, width, height), the first
        primary. (Xvfb's output has one monitor; the first replaces it.)"""
        for index, (name, x, y, width, height) in enumerate(monitors):
            self.x("xrandr", "--setmonitor", ("*" if index == 0 else "") + name,
                   f"{width}/{width // 4}x{height}/{height // 4}+{x}+{y}",
                   "screen" if index == 0 else "none")

    def screenshot(self, window="root"):
        """The whole screen, or one window, as (width, height, rgb bytes)."""
        data = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, timeout=WAIT_SECONDS,
                              check=True).stdout
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            start = position
            while not data[position:position + 1].isspace():
                position += 1
            fields.append(data[start:position])
        magic, width, height, maximum = fields
        if magic != b"P6" or maximum != b"255":
            raise ValueError("not an 8-bit binary PPM")
        return int(width), int(height), data[position + 1:]


class MapRecorder:
    """Records, from before a program starts, the size each top-level window asked for until the
    window manager took it in (reparented it into its frame, to map it there): what a window
    manager maps if it changes nothing. Read through xev, that is through libX11 as the game and
    the other X tools connect. (Xlib for Python, which finds the server by the socket file rather
    than the abstract socket, now and then got no answer to its connection set-up from mutter's
    Xwayland.)"""

    def __init__(self, desktop):
        self._printed = desktop.xev_recording(None, "substructure")
        self._output = None

    def _stop(self):
        if self._output is None:
            self._output = self._printed()
        return self._output

    def size_when_taken_in(self, window):
        """The window's size when the window manager took it in, or None if it has not; the
        recording ends here."""
        sizes = {}
        for kind, body in re.findall(r"(\w+) event,(.*?)(?=\n\w+ event,|\Z)", self._stop(), re.S):
            if kind in ("CreateNotify", "ConfigureNotify"):
                found = re.search(r"window (0x[0-9a-f]+), \(-?\d+,-?\d+\), width (\d+), "
                                  r"height (\d+)", body)
                if found:
                    sizes[int(found.group(1), 16)] = (int(found.group(2)), int(found.group(3)))
            elif kind == "ReparentNotify":
                found = re.search(r"window (0x[0-9a-f]+), parent", body)
                if found and int(found.group(1), 16) == window:
                    return sizes.get(window)
        return None

    def close(self):
        self._stop()


def start_desktop_for(test_class, panel=None, **options):
    """A desktop started for a test class, with the panel if one is named, and stopped after the
    class's last test however setting up ends (tearDownClass would not run after a failure here).
    The class's tests are skipped where no display server or window manager can run."""
    desktop = Desktop(**options)
    test_class.addClassCleanup(desktop.stop)
    try:
        desktop.start(panel)
    except (NoXServer, NoWindowManager) as error:
        raise unittest.SkipTest(str(error)) from error
    return desktop


def run_tests():
    """Runs the calling module's tests; exits 77 when all of them were skipped (for want of a
    display server or a window manager). A run that nears its CTest timeout (BAC_TEST_TIMEOUT)
    prints where each of its threads stands, before CTest kills it without a word."""
    if os.environ.get("BAC_TEST_TIMEOUT"):
        faulthandler.dump_traceback_later(max(1, int(os.environ["BAC_TEST_TIMEOUT"]) - 15))
    result = unittest.main(module="__main__", exit=False, verbosity=2).result
    if result.wasSuccessful() and result.skipped and len(result.skipped) >= result.testsRun:
        print(f"SKIPPED: {result.skipped[0][1]}")
        sys.exit(SKIPPED)
    sys.exit(0 if result.wasSuccessful() else 1)

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""A mutter that runs headless, with a virtual monitor, as GNOME's session is tried where mutter
no longer nests in a window (mutter 50, Debian forky): the monitor's scale is set through its
display configuration, and the player's keys and pointer come through its remote desktop
interface, both on the session bus it shares with the tests."""

import time

from gi.repository import Gio, GLib

MUTTER = "org.gnome.Mutter"
DISPLAY_CONFIG = f"{MUTTER}.DisplayConfig"
REMOTE_DESKTOP = f"{MUTTER}.RemoteDesktop"
CALL_TIMEOUT_MS = 10_000
# The keys the tests press, as X keysyms; a single character is its own (Latin-1) keysym.
KEYSYMS = {"super": 0xFFEB, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
           "Return": 0xFF0D}
BUTTONS = {"1": 0x110}  # the left button, as the kernel's input codes name it (BTN_LEFT)
# Between two events, as a player's hand and xdotool leave time.
EVENT_SECONDS = 0.04


def _bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION)


def _call(bus, destination, path, interface, method, arguments=None):
    reply = bus.call_sync(destination, path, interface, method, arguments, None,
                          Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
    return reply.unpack() if reply is not None else ()


def is_up():
    """Whether mutter serves its display configuration and remote desktop on the bus yet."""
    names = _call(_bus(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "ListNames")[0]
    return DISPLAY_CONFIG in names and REMOTE_DESKTOP in names


def set_scale(scale):
    """Gives the one monitor that scale, until mutter ends (the row that checks the scale its
    clients hear runs first)."""
    bus = _bus()
    where = (DISPLAY_CONFIG, f"/{DISPLAY_CONFIG.replace('.', '/')}", DISPLAY_CONFIG)
    serial, monitors, _, _ = _call(bus, *where, "GetCurrentState")
    (connector, *_), modes, _ = monitors[0]
    mode = next(mode[0] for mode in modes if mode[6].get("is-current"))
    temporary = 1
    _call(bus, *where, "ApplyMonitorsConfig", GLib.Variant(
        "(uua(iiduba(ssa{sv}))a{sv})",
        (serial, temporary, [(0, 0, float(scale), 0, True, [(connector, mode, {})])], {})))


class RemoteDesktopInput:
    """A keyboard and pointer of mutter's remote desktop. The pointer moves relative to where it
    is, in the monitor's logical pixels: motion to a point needs a screen cast stream, which
    needs PipeWire. It starts from the top left corner, where a long move up and left leaves it.
    Points are given in the session's X pixels, which are ratio logical pixels each."""

    def __init__(self, ratio):
        self.ratio = ratio
        self.bus = _bus()
        self.session = _call(self.bus, REMOTE_DESKTOP, f"/{REMOTE_DESKTOP.replace('.', '/')}",
                             REMOTE_DESKTOP, "CreateSession")[0]
        self._notify("Start")
        self._notify("NotifyPointerMotionRelative", "(dd)", -100_000.0, -100_000.0)
        self.position = (0.0, 0.0)

    def close(self):
        self._notify("Stop")

    def _notify(self, method, signature=None, *values):
        arguments = GLib.Variant(signature, values) if signature else None
        _call(self.bus, REMOTE_DESKTOP, self.session, f"{REMOTE_DESKTOP}.Session", method,
              arguments)
        time.sleep(EVENT_SECONDS)

    def focus(self):
        """Nothing to do: the monitor is the session's only one, and the keyboard is its own."""

    def move(self, x, y):
        target = (x * self.ratio, y * self.ratio)
        self._notify("NotifyPointerMotionRelative", "(dd)", target[0] - self.position[0],
                     target[1] - self.position[1])
        self.position = target

    point_at = move  # the compositor knows where its own pointer is

    def button(self, button, pressed):
        self._notify("NotifyPointerButton", "(ib)", BUTTONS[button], pressed)

    def click(self, x, y, button="1", repeat=1):
        self.move(x, y)
        for _ in range(repeat):
            self.button(button, True)
            self.button(button, False)
            time.sleep(0.08)

    def key(self, combination):
        """Presses a key, or keys joined by "+" (such as "super+Left"), and lets go of them."""
        keysyms = [KEYSYMS.get(name) or ord(name) for name in combination.split("+")]
        for keysym in keysyms:
            self._notify("NotifyKeyboardKeysym", "(ub)", keysym, True)
        for keysym in reversed(keysyms):
            self._notify("NotifyKeyboardKeysym", "(ub)", keysym, False)

    def type(self, text):
        for character in text:
            self.key(character)

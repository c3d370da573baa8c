# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Where the game's window stands under a window manager (BAC_WINDOW_MANAGER, openbox by
default): its frame fills the work area from the first frame on, it cannot be moved, and every
change of size but minimizing is undone. The message box cannot be minimized."""

import os
import re
import subprocess
import time
import unittest

from desktop_support.desktop import (SIZE_HINTS_FIELDS, WAIT_SECONDS, MapRecorder, run_tests,
                                     start_desktop_for, wait_until)
from desktop_support.game import (QUIET_SECONDS, box_of, fits, focus, start_game, wait_box_gone,
                                  wait_fitted, wait_fitted_and_quiet, wait_for_box)

PANEL = os.environ["BAC_PANEL"]
WINDOW_MANAGER = os.environ.get("BAC_WINDOW_MANAGER", "openbox")
MOTIF_MOVE = 0x4
# After a drag that the window manager carried out against the window's wish, the window is back
# in its place within this time.
BACK_AFTER_RELEASE_SECONDS = 1.0
# Openbox and KWin offer to minimize any dialog, whatever its hints ask.
MINIMIZES_ANY_DIALOG = {"openbox", "kwin"}
# KWin takes the Motif move function only from windows that know nothing of EWMH, which Qt's
# windows do; there the window is put back after every move instead.
MOVES_ANY_WINDOW = {"kwin"}
# KWin, once the panel is off the shrunken screen, publishes the whole screen as the work area
# but still keeps the maximized window off the panel's old strut: the window has to be restored,
# at its old size, before it can be placed.
MAXIMIZES_PAST_THE_WORK_AREA = {"kwin"}
# The keys each window manager binds by default to tile a window to a half or a quarter of the
# screen (openbox binds none).
TILING_KEYS = {
    "openbox": [],
    "xfwm4": ["super+KP_Left", "super+KP_Right", "super+KP_Up", "super+KP_Down", "super+KP_Home",
              "super+KP_Page_Up", "super+KP_End", "super+KP_Next"],
    "metacity": ["super+Left", "super+Right"],
    "mutter": ["super+Left", "super+Right"],
    "kwin": ["super+Left", "super+Right", "super+Up", "super+Down"],
}
# Those that bind Alt+F7 and Alt+F8 to moving and resizing with the keyboard; the others are
# asked for it as a pager would, with EWMH's _NET_WM_MOVERESIZE.
KEYBOARD_MOVE_KEYS = {"xfwm4", "metacity", "mutter"}
MOVERESIZE_SIZE_KEYBOARD, MOVERESIZE_MOVE_KEYBOARD = 9, 10
# ICCCM's flags in WM_SIZE_HINTS for the size limits a client gives (PMinSize, PMaxSize,
# PResizeInc, PAspect) and for its gravity (PWinGravity), and the static gravity.
PROGRAM_MINIMUM_SIZE, PROGRAM_MAXIMUM_SIZE = 1 << 4, 1 << 5
PROGRAM_RESIZE_INCREMENT, PROGRAM_ASPECT = 1 << 6, 1 << 7
PROGRAM_WINDOW_GRAVITY, STATIC_GRAVITY = 1 << 9, 10


def why_the_first_frame_cannot_be_known(desktop, window):
    """Why the window manager keeps a window from being mapped at its final size, or None if it
    does not."""
    if "_NET_REQUEST_FRAME_EXTENTS" not in desktop.x("xprop", "-root", "_NET_SUPPORTED"):
        return f"{WINDOW_MANAGER} cannot tell a frame before it maps the window"
    states = desktop.property(window, "_NET_WM_STATE")
    if "MAXIMIZED_VERT" in states and "MAXIMIZED_HORZ" in states:
        return (f"{WINDOW_MANAGER} maximizes a window the size of the work area as it maps it, "
                "and frames it anew (the frame stays the work area)")
    told, given = desktop.frame_told_before_map(), desktop.frame_extents(window)
    if told != given:
        # Mutter 48 (Debian 13) draws frames in a client of its own (mutter-x11-frames), which
        # makes a window's frame only once the window is mapped: until then it tells a frame of
        # nothing.
        return (f"{WINDOW_MANAGER} tells the frame {told} before it maps a window, and then "
                f"gives it the frame {given}")
    return None


def client_size(desktop, window):
    _, _, width, height = desktop.frame(window)
    left, right, top, bottom = desktop.frame_extents(window)
    return width - left - right, height - top - bottom


class WindowPlacement(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, PANEL, window_manager=WINDOW_MANAGER,
                                        accessibility=False)

    def setUp(self):
        # A game of each test's own, so that no test depends on what another left behind; its
        # first map is recorded from before it starts.
        self.maps = MapRecorder(self.desktop)
        self.addCleanup(self.maps.close)
        self.game, self.window = start_game(self.desktop)
        self.addCleanup(self.desktop.end_process, self.game)
        self.wait_fitted("starting")

    # Helpers -----------------------------------------------------------------------------------

    def fits(self):
        return fits(self.desktop, self.window)

    def wait_fitted(self, after, timeout=WAIT_SECONDS):
        wait_fitted(self.desktop, self.game, self.window, f"again after {after}", timeout=timeout)

    def allowed_actions(self, window):
        return set(re.findall(r"_NET_WM_ACTION_(\w+)",
                              self.desktop.property(window, "_NET_WM_ALLOWED_ACTIONS")))

    def states(self):
        return self.desktop.property(self.window, "_NET_WM_STATE")

    def motif_functions(self, window):
        hints = re.findall(r"0x[0-9a-f]+|\d+", self.desktop.property(window, "_MOTIF_WM_HINTS"))
        return int(hints[1], 0)

    def press_and_wait_for_the_grab(self, point):
        """Presses the button at the point and gives the window manager time to start its drag.
        (Some take the pointer only once they have seen the press; a release that came before
        would leave them dragging for good.)"""
        self.desktop.xdotool("mousemove", *map(str, point), "mousedown", "1")
        time.sleep(0.3)

    def wmctrl(self, *arguments):
        self.desktop.x("wmctrl", "-i", "-r", str(self.window), *arguments)

    def focus_game(self):
        focus(self.desktop, self.window)

    # The window --------------------------------------------------------------------------------

    def test_fills_the_work_area_from_the_start(self):
        work_area = self.desktop.work_area()
        self.assertLess(work_area[3], self.desktop.height, "the panel takes its strut")
        self.assertTrue(self.fits())

    def test_its_first_frame_is_already_the_last(self):
        reason = why_the_first_frame_cannot_be_known(self.desktop, self.window)
        if reason:
            self.skipTest(reason)
        self.assertEqual(self.maps.size_when_taken_in(self.window), self.client_size(),
                         "the size asked for before the window manager framed the window")

    def test_tells_the_window_manager_it_cannot_be_moved(self):
        self.assertEqual(self.motif_functions(self.window) & MOTIF_MOVE, 0)
        if WINDOW_MANAGER not in MOVES_ANY_WINDOW:
            wait_until(lambda: "MOVE" not in self.allowed_actions(self.window),
                       "the window manager to take in that the window cannot be moved")

    def test_a_move_request_is_undone(self):
        self.desktop.xdotool("windowmove", str(self.window), "120", "90")
        self.wait_fitted("a move request")

    def test_a_title_bar_drag_does_not_move_it(self):
        x, y, width, _ = self.desktop.work_area()
        top = self.desktop.frame_extents(self.window)[2]
        grab = (x + width // 2, y + max(top // 2, 1))
        honoured = "MOVE" not in self.allowed_actions(self.window)
        frames = []
        self.press_and_wait_for_the_grab(grab)
        for step in range(1, 9):
            self.desktop.xdotool("mousemove", str(grab[0] - 30 * step), str(grab[1] + 25 * step))
            time.sleep(0.05)
            frames.append(self.desktop.frame(self.window))
        self.desktop.xdotool("mouseup", "1")
        if honoured:
            self.assertEqual(set(frames), {self.desktop.work_area()}, "the frame during the drag")
        self.wait_fitted("a title-bar drag", timeout=BACK_AFTER_RELEASE_SECONDS)

    def client_size(self):
        return client_size(self.desktop, self.window)

    def test_a_resize_request_is_undone(self):
        sizes = self.desktop.configures(self.window)
        self.desktop.xdotool("windowsize", str(self.window), "500", "400")
        self.wait_fitted("a resize request")
        given = sizes()
        if (500, 400) in given:
            self.assertEqual(given[-1], self.client_size())
        else:
            # The window manager refused the request: the window kept its size throughout.
            self.assertEqual(set(given) - {self.client_size()}, set())

    def test_a_border_drag_is_undone(self):
        x, y, width, height = self.desktop.work_area()
        corner = (x + width - 1, y + height - 1)
        fitted_size = self.client_size()
        sizes = self.desktop.configures(self.window)
        self.press_and_wait_for_the_grab(corner)
        for step in range(1, 6):
            self.desktop.xdotool("mousemove", str(corner[0] - 40 * step),
                                 str(corner[1] - 30 * step))
            time.sleep(0.05)
        self.desktop.xdotool("mouseup", "1")
        self.wait_fitted("a border drag")
        given = sizes()
        if not given:
            self.skipTest(f"{WINDOW_MANAGER} has no resize handle at the screen's corner (its "
                          "borders lie outside the work area)")
        self.assertTrue(any(size != fitted_size for size in given), f"the drag resized: {given}")
        self.assertEqual(given[-1], fitted_size)

    def test_maximize_and_restore(self):
        self.wmctrl("-b", "add,maximized_vert,maximized_horz")
        self.wait_fitted("maximizing")
        self.wmctrl("-b", "remove,maximized_vert,maximized_horz")
        wait_until(lambda: "MAXIMIZED" not in self.states(), "the window to be restored")
        self.wait_fitted("restoring")

    def test_minimize_and_restore(self):
        self.desktop.xdotool("windowminimize", str(self.window))
        wait_until(lambda: "Iconic" in self.desktop.property(self.window, "WM_STATE"),
                   "the window to be minimized")
        self.focus_game()
        wait_until(lambda: "Normal" in self.desktop.property(self.window, "WM_STATE"),
                   "the window to be restored")
        self.wait_fitted("restoring from minimized")

    def test_full_screen_is_undone(self):
        self.wmctrl("-b", "add,fullscreen")
        wait_until(lambda: "FULLSCREEN" not in self.states() and self.fits(),
                   "the window to leave full screen and fill the work area", alive=self.game)

    def test_a_changed_work_area_refits(self):
        self.stop_panel(next(p for p in self.desktop.processes if p.args[0] == PANEL))
        wait_until(lambda: self.desktop.work_area()[3] == self.desktop.height,
                   "the work area to grow")
        self.wait_fitted("the work area grew")
        self.desktop.start_panel(PANEL, 50)
        self.wait_fitted("the work area shrank")

    def stop_panel(self, panel):
        panel.terminate()
        panel.wait(timeout=WAIT_SECONDS)
        panel.stdout.close()
        self.desktop.processes.remove(panel)

    def assert_refitted_and_quiet(self, change, what):
        """Makes the change and checks that within a second the frame is the work area again and
        that the window then asks the window manager for nothing more."""
        sizes = self.desktop.configures(self.window)
        change()
        time.sleep(BACK_AFTER_RELEASE_SECONDS)
        given = sizes()
        self.assertTrue(self.fits(), f"the frame {self.desktop.frame(self.window)} a second "
                        f"after {what} (sizes given: {given})")
        self.assertEqual(self.desktop.geometry_changes(self.window, QUIET_SECONDS), [],
                         f"new sizes or moves over {QUIET_SECONDS} s after {what}")
        return given

    def test_each_tiling_key_is_undone(self):
        keys = TILING_KEYS[WINDOW_MANAGER]
        if not keys:
            self.skipTest(f"{WINDOW_MANAGER} binds no tiling keys")
        for key in keys:
            with self.subTest(key=key):
                # Mutter 48 (Debian 13) now and then lets a key go by untaken (the window given
                # no other size); the key is pressed again until it tiles the window.
                for _ in range(3):
                    self.focus_game()
                    given = self.assert_refitted_and_quiet(
                        lambda key=key: self.desktop.xdotool("key", key), key)
                    if any(size != given[-1] for size in given):
                        break
                self.assertTrue(any(size != given[-1] for size in given),
                                f"{key} tiled the window: {given}")

    def test_maximizing_one_way_is_undone(self):
        for direction in ("maximized_vert", "maximized_horz"):
            with self.subTest(direction=direction):
                self.assert_refitted_and_quiet(
                    lambda direction=direction: self.wmctrl("-b", f"add,{direction}"),
                    f"{direction} alone")

    def keyboard_move_or_resize(self, key, direction):
        if WINDOW_MANAGER in KEYBOARD_MOVE_KEYS:
            self.focus_game()
            self.desktop.xdotool("key", key)
        else:
            self.desktop.send_to_root(self.window, "_NET_WM_MOVERESIZE", 0, 0, direction, 0, 1)
        time.sleep(0.3)
        for arrow in ("Left", "Up") * 4:
            self.desktop.xdotool("key", arrow)
            time.sleep(0.05)
        self.desktop.xdotool("key", "Return")
        # Some window managers end the move as soon as the window puts itself back; the Return
        # then reaches the game, whose empty guess is refused with a box.
        time.sleep(0.3)
        box = box_of(self.desktop, self.game)
        if box is not None:
            self.desktop.xdotool("windowactivate", "--sync", str(box), "key", "Return")
            wait_box_gone(self.desktop, self.game)

    def test_a_keyboard_move_or_resize_is_undone(self):
        for key, direction in (("alt+F7", MOVERESIZE_MOVE_KEYBOARD),
                               ("alt+F8", MOVERESIZE_SIZE_KEYBOARD)):
            with self.subTest(key=key):
                self.assert_refitted_and_quiet(
                    lambda key=key, direction=direction: self.keyboard_move_or_resize(
                        key, direction), f"{key}, the arrows and Return")

    def test_quiet_once_fitted(self):
        self.assertEqual(self.desktop.geometry_changes(self.window, QUIET_SECONDS), [])

    def test_an_answer_that_changes_nothing_is_quiet(self):
        # A window manager answers a request that changes nothing with a synthetic ConfigureNotify
        # of where the window already is (ICCCM 4.1.5), as it does a request of the window's own
        # still on its way when the window was fitted. Here the request asks for the size the
        # window has.
        width, height = self.client_size()
        self.assertEqual(self.desktop.geometry_changes(
            self.window, QUIET_SECONDS, meanwhile=lambda: self.desktop.xdotool(
                "windowsize", str(self.window), str(width), str(height))), [])

    def test_motif_hints_rewritten_from_outside_are_corrected(self):
        written = re.findall(r"0x[0-9a-f]+|\d+", self.desktop.property(self.window,
                                                                        "_MOTIF_WM_HINTS"))
        flags, _, decorations = (int(value, 0) for value in written[:3])
        cases = {
            # Moving allowed, in hints of the type CARDINAL instead of their own.
            "moving allowed": ("32c", f"{flags | 1},{0x3e},{decorations},0,0"),
            # No decorations, and nothing said of the functions.
            "no decorations": ("32c", "2,0,0,0,0"),
        }
        for case, (type_format, hints) in cases.items():
            with self.subTest(case):
                self.desktop.x("xprop", "-id", str(self.window), "-f", "_MOTIF_WM_HINTS",
                               type_format, "-set", "_MOTIF_WM_HINTS", hints)

                def corrected():
                    hints = self.desktop.property(self.window, "_MOTIF_WM_HINTS")
                    values = [int(value, 0) for value in re.findall(r"0x[0-9a-f]+|\d+", hints)]
                    return ("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS)" in hints and
                            values[0] == flags and values[1] & MOTIF_MOVE == 0 and
                            values[2] == decorations)
                wait_until(corrected, "the hints to forbid moving again, with Qt's decorations",
                           alive=self.game)
                self.wait_fitted("the hints were corrected")

    def test_frame_extents_past_belief_are_ignored(self):
        # Written as left, right, top, bottom, the order the property lists them in, with the
        # type xprop is told (c: CARDINAL, the type EWMH gives them; i: INTEGER).
        # The highest a side can be, which read as a signed number is -1: believed, it would put
        # the client a pixel past the work area on that side.
        huge = str(2**32 - 1)
        cases = {
            "a huge left side": ("32c", [huge, 0, 0, 0]),
            "a huge right side": ("32c", [0, huge, 0, 0]),
            "a huge top side": ("32c", [0, 0, huge, 0]),
            "a huge bottom side": ("32c", [0, 0, 0, huge]),
            "sides wider than the screen together": ("32c", [700, 700, 600, 600]),
            "sides of 2000 each": ("32c", [2000] * 4),
            "the left and right sides together": ("32c", [700, 700, 0, 0]),
            "the top and bottom sides together": ("32c", [0, 0, 400, 400]),
            "of the type INTEGER": ("32i", [1, 1, 20, 5]),
            "one value": ("32c", [5]),
            "two values": ("32c", [5, 5]),
        }
        extents = self.desktop.frame_extents(self.window)
        for case, (type_format, values) in cases.items():
            with self.subTest(case):
                client = self.desktop.client_area(self.window)
                try:
                    self.desktop.x("xprop", "-id", str(self.window), "-f", "_NET_FRAME_EXTENTS",
                                   type_format, "-set", "_NET_FRAME_EXTENTS",
                                   ",".join(map(str, values)))
                    self.assertEqual(self.desktop.geometry_changes(self.window, QUIET_SECONDS),
                                     [])
                    self.assertEqual(self.desktop.client_area(self.window), client, "the client area")
                finally:
                    self.desktop.x("xprop", "-id", str(self.window), "-f", "_NET_FRAME_EXTENTS",
                                   "32c", "-set", "_NET_FRAME_EXTENTS",
                                   ",".join(map(str, extents)))
                self.wait_fitted("the extents were put back")

    def test_a_work_area_past_the_screen_is_waited_out(self):
        # After a new, smaller screen size, mutter 43 fits its windows to the screen a moment
        # before it publishes the new work area; the old one, cut to the screen, is the whole
        # screen, and a window fitted to that would cover the panel, and be fitted back.
        published = self.desktop.x("xprop", "-root", "_NET_WORKAREA").partition("=")[2].strip()
        client = self.desktop.client_area(self.window)
        try:
            self.desktop.x("xprop", "-root", "-format", "_NET_WORKAREA", "32c", "-set",
                           "_NET_WORKAREA", "0, 0, 1600, 1170")
            self.assertEqual(self.desktop.geometry_changes(self.window, QUIET_SECONDS), [])
            self.assertEqual(self.desktop.client_area(self.window), client, "the client area")
        finally:
            self.desktop.x("xprop", "-root", "-format", "_NET_WORKAREA", "32c", "-set",
                           "_NET_WORKAREA", published)
        self.wait_fitted("the work area was put back")

    def test_size_limits_written_from_outside_are_dropped(self):
        width, height = self.desktop.screen_size()
        cases = {
            # One step above a pixel is enough for a window manager to round the size down; these
            # keep the static gravity Qt gives, as Qt's own steps do.
            "a width increment": dict(flags=PROGRAM_RESIZE_INCREMENT | PROGRAM_WINDOW_GRAVITY,
                                      width_inc=10, height_inc=1, win_gravity=STATIC_GRAVITY),
            "a height increment": dict(flags=PROGRAM_RESIZE_INCREMENT | PROGRAM_WINDOW_GRAVITY,
                                       width_inc=1, height_inc=10, win_gravity=STATIC_GRAVITY),
            "a small maximum": dict(flags=PROGRAM_MAXIMUM_SIZE, max_width=200, max_height=150),
            "a minimum past the screen": dict(flags=PROGRAM_MINIMUM_SIZE, min_width=2 * width,
                                              min_height=2 * height),
            "an aspect ratio": dict(flags=PROGRAM_ASPECT, min_aspect_x=1, min_aspect_y=1,
                                    max_aspect_x=1, max_aspect_y=1),
            "every field at its highest": {name: 0xffffffff for name in SIZE_HINTS_FIELDS},
        }
        for case, fields in cases.items():
            with self.subTest(case):
                self.desktop.set_size_hints(self.window, **fields)
                wait_until(lambda: not re.search(r"minimum|maximum|increment|aspect",
                                                 self.desktop.property(self.window,
                                                                       "WM_NORMAL_HINTS")),
                           "the size limits to be dropped", alive=self.game)
                self.assertIn("window gravity: Static",
                              self.desktop.property(self.window, "WM_NORMAL_HINTS"))
                self.wait_fitted("the size limits were dropped")
                # The window follows the work area as before.
                taller = self.desktop.start_panel(PANEL, self.desktop.panel_height + 20)
                self.wait_fitted("a taller panel came")
                self.stop_panel(taller)
                self.wait_fitted("the taller panel went")

    # The message box ---------------------------------------------------------------------------

    def test_the_message_box_offers_neither_minimize_nor_maximize(self):
        self.focus_game()
        self.desktop.xdotool("type", "1")
        self.desktop.xdotool("key", "Return")
        box = wait_for_box(self.desktop, self.game)
        actions = wait_until(lambda: self.allowed_actions(box), "the box's allowed actions")
        self.assertNotIn("MAXIMIZE_HORZ", actions)
        self.assertNotIn("MAXIMIZE_VERT", actions)
        if WINDOW_MANAGER not in MINIMIZES_ANY_DIALOG:
            self.assertNotIn("MINIMIZE", actions)
        # Asked to all the same, the box does not stay minimized.
        self.desktop.xdotool("windowminimize", str(box))
        time.sleep(0.3)
        wait_until(lambda: "Normal" in self.desktop.property(box, "WM_STATE"),
                   "the box to come back")
        self.desktop.xdotool("windowactivate", str(box))
        time.sleep(0.2)
        self.desktop.xdotool("key", "Return")
        wait_box_gone(self.desktop, self.game)


class Scales(unittest.TestCase):
    """Under Qt's high-DPI scaling the frame still covers the work area to the native pixel."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, PANEL, window_manager=WINDOW_MANAGER,
                                        accessibility=False)

    def test_each_scale(self):
        for setting, value in (("QT_SCALE_FACTOR", "2"), ("QT_SCALE_FACTOR", "1.75"),
                               ("Xft.dpi", "144")):
            with self.subTest(setting=setting, value=value):
                if setting == "Xft.dpi":
                    subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {value}\n", text=True,
                                   env=self.desktop.env, check=True, timeout=WAIT_SECONDS)
                    self.addCleanup(subprocess.run, ["xrdb", "-remove"], env=self.desktop.env,
                                    check=True, timeout=WAIT_SECONDS)
                    variables = {}
                else:
                    variables = {setting: value}
                maps = MapRecorder(self.desktop)
                self.addCleanup(maps.close)
                game, window = start_game(self.desktop, env={**self.desktop.env, **variables})
                try:
                    wait_fitted_and_quiet(self.desktop, game, window, f"at {setting} {value}")
                    # Mapped at a size that misses by a native pixel, it would be resized after
                    # the map: its first frame would not be its last.
                    if not why_the_first_frame_cannot_be_known(self.desktop, window):
                        self.assertEqual(maps.size_when_taken_in(window),
                                         client_size(self.desktop, window),
                                         "the size asked for before the window was framed")
                finally:
                    self.desktop.end_process(game)


class ScreenChange(unittest.TestCase):
    """A new resolution while the message box is up: the window fills the new work area and the
    box stands centred on the screen again."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, PANEL, window_manager=WINDOW_MANAGER,
                                        accessibility=False, width=1600, height=1200,
                                        resizable=True)

    def test_a_smaller_screen_with_the_box_up(self):
        game, window = start_game(self.desktop)
        wait_fitted_and_quiet(self.desktop, game, window, "at first")
        self.desktop.xdotool("windowactivate", "--sync", str(window), "type", "1")
        self.desktop.xdotool("key", "Return")
        box = wait_for_box(self.desktop, game)
        sizes = self.desktop.configures(window)
        self.desktop.x("xrandr", "-s", "1024x768")
        wait_until(lambda: self.desktop.work_area()[2] == 1024, "the work area to shrink")
        wait_fitted_and_quiet(self.desktop, game, window, "after the screen shrank")
        # On its way to the new work area the window never gets smaller than it ends: a window
        # restored before the window manager fitted it shrinks to its old size and grows back.
        given = sizes()
        self.assertTrue(given, "no new size after the screen shrank")
        if WINDOW_MANAGER not in MAXIMIZES_PAST_THE_WORK_AREA:
            self.assertTrue(all(width >= given[-1][0] and height >= given[-1][1]
                                for width, height in given),
                            f"the window shrank below its new size on the way: {given}")

        def centred():
            x, y, width, height = self.desktop.frame(box)
            return abs(x + width / 2 - 512) <= 4 and abs(y + height / 2 - 384) <= 4
        wait_until(centred, "the box to stand centred on the smaller screen",
                   alive=game)


class TwoMonitors(unittest.TestCase):
    """Two monitors side by side, a panel along the bottom of the other one only: the window
    fills its own monitor, down to the bottom edge, and stops short of a panel of its own."""

    @classmethod
    def setUpClass(cls):
        if WINDOW_MANAGER == "kwin":
            raise unittest.SkipTest("KWin takes no monitors that xrandr --setmonitor makes: it "
                                    "sees one screen")
        cls.desktop = start_desktop_for(cls, None, window_manager=WINDOW_MANAGER,
                                        accessibility=False, width=2048, height=768)
        cls.desktop.set_monitors(("LEFT", 0, 0, 1024, 768), ("RIGHT", 1024, 0, 1024, 768))
        cls.desktop.start_panel(PANEL, 30, 1024, 1024)

    def check_a_panel_of_its_own(self, game, window, after):
        """A panel along the bottom of the window's monitor: the window stops short of it, and
        takes the monitor's height again once the panel is gone."""
        own = self.desktop.start_panel(PANEL, 40, 0, 1024)
        self.addCleanup(self.desktop.end_process, own)
        wait_fitted_and_quiet(self.desktop, game, window, after, target=(0, 0, 1024, 728))
        self.desktop.end_process(own)
        wait_fitted_and_quiet(self.desktop, game, window, "once that panel is gone",
                    target=(0, 0, 1024, 768))

    def test_the_primary_monitors_own_work_area(self):
        game, window = start_game(self.desktop)
        self.addCleanup(self.desktop.end_process, game)
        self.assertEqual(self.desktop.work_area(), (0, 0, 2048, 738),
                         "one work area for the whole desktop")
        wait_fitted_and_quiet(self.desktop, game, window, "on its monitor", target=(0, 0, 1024, 768))
        self.check_a_panel_of_its_own(game, window, "above a panel on its monitor")

    def test_a_work_area_published_before_its_panel_is_listed(self):
        # Openbox publishes the work area that a new panel cuts short before it lists the panel
        # among its clients; here the work area comes well before, so that the window has looked
        # at it, found no panel of its own monitor and kept its height, when the panel is listed.
        game, window = start_game(self.desktop)
        self.addCleanup(self.desktop.end_process, game)
        wait_fitted_and_quiet(self.desktop, game, window, "on its monitor", target=(0, 0, 1024, 768))
        self.desktop.x("xprop", "-root", "-format", "_NET_WORKAREA", "32c", "-set",
                       "_NET_WORKAREA", "0, 0, 2048, 728")
        wait_fitted_and_quiet(self.desktop, game, window, "cut short by no panel on its monitor",
                    target=(0, 0, 1024, 768))
        self.check_a_panel_of_its_own(game, window, "once that panel is listed")


if __name__ == "__main__":
    run_tests()

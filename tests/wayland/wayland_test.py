# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game under a Wayland compositor: Weston runs as a window of the tests' own X server (its
X11 back end gives it a real keyboard and pointer, which its headless back end lacks), the game
runs on Qt's Wayland platform, and the tests drive it with real X input through Weston and read it
through the accessibility tree and screenshots. A failing test also prints what the game heard of
the keyboard and which windows it made, from its own protocol log."""

import collections
import os
import re
import sys
import tempfile
import time
import unittest

from desktop_support.desktop import (APP_ID, run_tests, start_desktop_for, wait_until,
                                     written_so_far)
from desktop_support.game import BOX_TITLE, EXECUTABLE
from desktop_support.screen_reader import NoScreenReader, ScreenReader
OUTPUT = (900, 640)


class GameUnderWayland(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, width=1024, height=768)
        from desktop_support import accessibility  # pylint: disable=import-outside-toplevel
        cls.a11y = accessibility
        # Orca listens from the start, as it would in a player's session.
        cls.orca = ScreenReader(cls.desktop)
        cls.addClassCleanup(cls.orca.stop)
        try:
            cls.orca.start()
        except NoScreenReader:
            cls.orca = None
        cls.start_weston_and_game()

    @classmethod
    def start_weston_and_game(cls):
        cls.runtime = tempfile.TemporaryDirectory(prefix="wayland-")
        cls.addClassCleanup(cls.runtime.cleanup)
        os.chmod(cls.runtime.name, 0o700)
        env = cls.desktop.env
        env["XDG_RUNTIME_DIR"] = cls.runtime.name
        cls.weston_process = cls.desktop.spawn(
            "weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
            "--socket=wayland-test", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}",
            "--idle-time=0")
        wait_until(lambda: os.path.exists(os.path.join(cls.runtime.name, "wayland-test")),
                   "Weston's socket", alive=cls.weston_process)
        cls.weston = wait_until(cls.weston_window, "Weston's window", alive=cls.weston_process)
        # A session's programs start once its shell is up. A window maximized before Weston's
        # panel is there is given the whole output's height, and when the panel comes Weston
        # moves it below the panel at the same size, its bottom off the output.
        wait_until(cls.panel_drawn, "Weston's panel", alive=cls.weston_process)
        # As a Weston session starts a program: the game takes Wayland there, with an X server
        # named beside it all the same. Its side of the Wayland conversation is kept, to say
        # where keys went when a test fails.
        cls.protocol_log = tempfile.TemporaryFile(mode="w+")
        cls.addClassCleanup(cls.protocol_log.close)
        cls.game = cls.desktop.spawn(EXECUTABLE, stderr=cls.protocol_log, env=dict(
            env, WAYLAND_DISPLAY="wayland-test", XDG_SESSION_TYPE="wayland",
            WAYLAND_DEBUG="client"))
        # Every wait fails at once, naming which, when Weston or the game has ended.
        cls.running = (cls.weston_process, cls.game)
        wait_until(lambda: cls.a11y.find(cls.a11y.application(APP_ID), "frame"),
                   "the game's window", alive=cls.running)

    @classmethod
    def weston_window(cls):
        tree = cls.desktop.x("xwininfo", "-root", "-tree")
        match = re.search(r"(0x[0-9a-f]+) \"Weston Compositor[^\"]*\"", tree)
        return match.group(1) if match else None

    def run(self, result=None):
        def failed():
            return len(result.failures) + len(result.errors) if result else 0
        before = failed()
        outcome = super().run(result)
        if failed() > before:
            kept = re.compile(r"wl_keyboard[@#]\d+\.(enter|leave|key)\(|\.get_toplevel\(|"
                              r"xdg_toplevel[@#]\d+\.(destroy|set_title)\(")
            heard = [line for line in written_so_far(self.protocol_log).splitlines(True)
                     if kept.search(line)]
            sys.stderr.write("--- the game's last keyboard events and windows ---\n" +
                             "".join(heard[-40:]))
        return outcome

    def app(self):
        return self.a11y.application(APP_ID)

    @classmethod
    def panel_drawn(cls):
        """Whether Weston's desktop shell has drawn its panel, at the top of the output, over its
        background: under Weston 10 both are black until then."""
        pixel = cls.weston_picture()
        panel, background = pixel(OUTPUT[0] // 2, 1), pixel(OUTPUT[0] // 2, OUTPUT[1] // 2)
        return (0, 0, 0) not in (panel, background) and panel != background

    @classmethod
    def weston_picture(cls):
        """Weston's output as rows of RGB pixels."""
        left, top = cls.desktop.client(cls.weston)
        width, _, pixels = cls.desktop.screenshot()

        def pixel(x, y):
            offset = 3 * ((top + y) * width + left + x)
            return tuple(pixels[offset:offset + 3])
        return pixel

    def window_and_box(self):
        """The game's client area, black, and within it the box: the largest patch of the most
        common colour there but black. Each as (left, top, right, bottom) on Weston's output. The
        area is read along its right edge, where the game has no controls, and its top row."""
        pixel = self.weston_picture()

        def longest_black_run(points):
            best, start = (0, -1, -1), None
            for index, point in enumerate(points + [None]):
                if point is not None and pixel(*point) == (0, 0, 0):
                    start = index if start is None else start
                    continue
                if start is not None and index - start > best[0]:
                    best = (index - start, start, index - 1)
                start = None
            return best[1:]
        top, bottom = longest_black_run([(OUTPUT[0] - 10, y) for y in range(OUTPUT[1])])
        left, right = longest_black_run([(x, top + 1) for x in range(OUTPUT[0])])
        window = (left, top, right, bottom)
        colours = collections.Counter(pixel(x, y) for y in range(top, bottom + 1)
                                      for x in range(left, right + 1))
        colours.pop((0, 0, 0), None)
        if not colours:
            return window, None
        fill = colours.most_common(1)[0][0]
        unseen = {(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)
                  if pixel(x, y) == fill}
        largest = []
        while unseen:
            patch, edge = [], [unseen.pop()]
            while edge:
                x, y = edge.pop()
                patch.append((x, y))
                for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if neighbour in unseen:
                        unseen.remove(neighbour)
                        edge.append(neighbour)
            largest = max(largest, patch, key=len)
        return window, (min(x for x, _ in largest), min(y for _, y in largest),
                        max(x for x, _ in largest), max(y for _, y in largest))

    def click_into_the_game(self):
        # Weston needs the X focus, and gives its keyboard to the surface last clicked.
        self.desktop.xdotool("windowactivate", "--sync", self.weston)
        left, top = self.desktop.client(self.weston)
        # Weston learns where the pointer is when it enters its window: come in from outside.
        self.desktop.xdotool("mousemove", "0", "0")
        time.sleep(0.05)
        for step in (0, 5, 10):
            self.desktop.xdotool("mousemove", str(left + OUTPUT[0] // 2 + step),
                                 str(top + OUTPUT[1] // 2 + step))
            time.sleep(0.05)
        # Clicked before it had given the game's window the pointer, Weston 16 crashed in its
        # desktop shell's click binding (6 runs of 6 in a forky root).
        wait_until(self.game_has_the_pointer, "Weston to give the game the pointer",
                   alive=self.running)
        self.desktop.xdotool("click", "1")

    def game_has_the_pointer(self):
        """Whether the game's window has the pointer now, as its protocol log tells."""
        crossings = re.findall(r"wl_pointer[@#]\d+\.(enter|leave)\(",
                               written_so_far(self.protocol_log))
        return bool(crossings) and crossings[-1] == "enter"

    def test_1_starts_maximized(self):
        # Weston's own panel takes the top of the output; a maximized window fills the rest, so
        # the game's black reaches from edge to edge.
        row = OUTPUT[1] // 2

        def black_in_the_row():
            pixel = self.weston_picture()
            return [x for x in range(OUTPUT[0]) if pixel(x, row) == (0, 0, 0)]
        # The window is in the accessibility tree before Weston shows its first frame.
        black = wait_until(black_in_the_row, "the game's first frame", alive=self.running)
        self.assertGreater(len(black), OUTPUT[0] * 9 // 10)
        self.assertLess(min(black), 10)
        self.assertGreater(max(black), OUTPUT[0] - 10)
        # Below the panel, the window's lower edge is on the output too.
        window, _ = self.window_and_box()
        self.assertLess(window[3], OUTPUT[1] - 1, f"the window {window}")

    def test_2_takes_keys_and_shows_a_box(self):
        self.click_into_the_game()
        time.sleep(0.3)
        self.desktop.xdotool("type", "--delay", "30", "1234")
        self.desktop.xdotool("key", "Return")
        window = wait_until(lambda: self.a11y.find(self.app(), "frame")[0], "the window",
                            alive=self.running)
        wait_until(lambda: any(label.name.startswith("\n1234 - ")
                               for label in self.a11y.find(window, "label")),
                   "the history line of 1234", alive=self.running)

        self.desktop.xdotool("type", "--delay", "30", "12")
        self.desktop.xdotool("key", "Return")
        alert = wait_until(lambda: self.a11y.find(self.app(), "alert"), "the message box",
                           alive=self.running)[0]
        self.assertEqual([label.name for label in self.a11y.find(alert, "label")],
                         ["Число должно быть четырехзначным!"])
        # Weston places a window where it likes; the box is drawn centred inside the game's.
        def drawn():
            window, box = self.window_and_box()
            big_enough = box is not None and box[2] - box[0] > 100 and box[3] - box[1] > 50
            return (window, box) if big_enough else None
        window, box = wait_until(drawn, "the box drawn", alive=self.running)
        for axis in (0, 1):
            self.assertAlmostEqual((box[axis] + box[axis + 2]) / 2,
                                   (window[axis] + window[axis + 2]) / 2, delta=2,
                                   msg=f"the box {box} in the window {window}")
        self.desktop.xdotool("key", "Return")
        wait_until(lambda: not self.a11y.find(self.app(), "alert"), "the box to be dismissed",
                   alive=self.running)
        time.sleep(0.5)
        self.assertEqual(self.a11y.find(self.app(), "alert"), [])

    def test_3_a_screen_reader_hears_the_box_drawn_in_the_window(self):
        if self.orca is None:
            self.skipTest("no screen reader here")
        self.click_into_the_game()
        time.sleep(0.3)
        mark = self.orca.mark()
        self.desktop.xdotool("type", "--delay", "30", "12")
        self.desktop.xdotool("key", "Return")
        said = self.orca.wait_for(mark, r"^OK( push)? button", "the box's button",
                                  form=lambda lines: [line.strip(".") for line in lines])
        # Orca 43 says "alert bulls-and-cows.", then the text, then "OK push button.".
        titled = [index for index, line in enumerate(said) if BOX_TITLE in line]
        self.assertTrue(titled, said)
        self.assertIn("Число должно быть четырехзначным!", said[titled[0]:])
        text = said.index("Число должно быть четырехзначным!", titled[0])
        self.assertTrue(any(line.startswith("OK") for line in said[text:]), said)
        events = self.a11y.BusEvents(self.desktop, "object:state-changed:focused",
                                     "object:text-caret-moved", "object:text-changed")
        mark = self.orca.mark()
        self.desktop.xdotool("key", "Return")

        def guess_box_events():
            told = [event[1:] for event in events.events()
                    if event[0] == self.game.pid and event[2] == "text"]
            return told if ("object:state-changed:focused", "text", 1) in told else None
        # Orca 48 takes a caret move that it comes to once its object has the focus for the
        # focus's arrival, and says nothing of it; the guess box is named only if its focus is
        # told before its emptying.
        self.assertEqual(wait_until(guess_box_events, "the guess box to take the focus",
                                    alive=self.running)[0],
                         ("object:state-changed:focused", "text", 1),
                         "the guess box's first news once the box is dismissed")
        self.orca.wait_for(mark, r"^Введите Ваше число:", "the guess box once the box is gone")


if __name__ == "__main__":
    run_tests()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The Windows game played from outside, as a player would: started in Wine's virtual desktop
(`wine explorer /desktop=…`) on the X server wine-run gives it, typed to through the X server with
xdotool, and looked at in screenshots. The last screenshot is kept.
Usage: black_box_test.py GAME.EXE SCREENSHOT.PNG"""

import os
import subprocess
import sys
import time
import unittest

GAME = sys.argv[1] if len(sys.argv) > 1 else ""
SCREENSHOT = sys.argv[2] if len(sys.argv) > 2 else "black_box.png"
DESKTOP = "bac"
WIDTH, HEIGHT = 1024, 768
# Regions of the screen, (left, top, right, bottom) in pixels, where the game stands at 96 dpi
# below Wine's title bar, whose height differs between Wine 8.0 and 10.0.
HISTORY = (420, 30, 1010, 110)  # the first lines of the history
GUESS_BOX = (290, 50, 390, 95)
MIDDLE = (WIDTH // 2 - 60, HEIGHT // 2 - 20, WIDTH // 2 + 60, HEIGHT // 2 + 20)
LIME, WHITE, BLACK = "#00FF00", "#FFFFFF", "#000000"


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def share(path, region, colour):
    """The share of the region's pixels that are of the colour."""
    left, top, right, bottom = region
    crop = f"{right - left}x{bottom - top}+{left}+{top}"
    result = subprocess.run(
        ["convert", path, "-crop", crop, "+repage", "-fill", "white", "-opaque", colour,
         "-fill", "black", "+opaque", "white", "-format", "%[fx:mean]", "info:"],
        check=True, capture_output=True, text=True)
    return float(result.stdout)


class BlackBox(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wine = os.environ["WINE"]
        cls.game = subprocess.Popen(
            [wine, "explorer", f"/desktop={DESKTOP},{WIDTH}x{HEIGHT}", GAME],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.window = cls.wait_for_window()
        subprocess.run(["xdotool", "windowfocus", "--sync", cls.window], check=True)
        cls.shot = os.path.join(os.path.dirname(os.path.abspath(SCREENSHOT)), "black_box_now.png")

    @classmethod
    def tearDownClass(cls):
        cls.game.kill()
        cls.game.wait()

    @classmethod
    def wait_for_window(cls):
        """The X window of the virtual desktop, once the game is drawn in it."""
        end = time.monotonic() + 60
        while time.monotonic() < end:
            found = subprocess.run(["xdotool", "search", "--name", f"^{DESKTOP} - "],
                                   capture_output=True, text=True)
            if found.returncode == 0:
                screenshot("/tmp/bac-black-box-start.png")
                if share("/tmp/bac-black-box-start.png", GUESS_BOX, WHITE) > 0.9:
                    return found.stdout.split()[0]
            time.sleep(0.2)
        raise AssertionError("the game's window did not appear in Wine's desktop within 60 s")

    def look(self, condition, what):
        """Waits until a screenshot shows what the condition looks for."""
        end = time.monotonic() + 20
        while time.monotonic() < end:
            screenshot(self.shot)
            if condition(self.shot):
                return
            time.sleep(0.2)
        self.fail(f"the screen never showed {what}")

    def type(self, *keys):
        subprocess.run(["xdotool", "type", "--delay", "30", *keys], check=True)

    def press(self, key):
        subprocess.run(["xdotool", "key", key], check=True)

    def test_a_game_played_through_the_x_server(self):
        # A guess that breaks the rules brings up a box in the middle; Enter dismisses it.
        self.type("12")
        self.press("Return")
        self.look(lambda shot: share(shot, MIDDLE, BLACK) < 0.5, "the refusal's box")
        self.press("Return")
        self.look(lambda shot: share(shot, MIDDLE, BLACK) > 0.99, "the box gone")
        self.assertEqual(share(self.shot, HISTORY, LIME), 0, "a refusal wrote to the history")
        # A valid guess is written into the history in lime; once in 4536 games it wins, and the
        # next game gets another guess.
        self.type("1234")
        self.press("Return")
        self.look(lambda shot: share(shot, HISTORY, LIME) > 0.005 or share(shot, MIDDLE, BLACK) < 0.5,
                  "a history line or the win's box")
        if share(self.shot, MIDDLE, BLACK) < 0.5:
            self.press("Return")
            self.type("5678")
            self.press("Return")
            self.look(lambda shot: share(shot, HISTORY, LIME) > 0.005, "a history line")
        self.assertGreater(share(self.shot, GUESS_BOX, WHITE), 0.9, "the guess box kept text")
        os.replace(self.shot, SCREENSHOT)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

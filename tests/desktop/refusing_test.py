# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game under a window manager that maps its window elsewhere than the work area and refuses
every request after that: the window asks a few times, maximizing last, and then waits."""

import re
import time
import unittest

from desktop_support.desktop import run_tests, start_desktop_for, wait_until
from desktop_support.game import start_game

# The most requests in a row a window manager that answers none may get, and how long after the
# last the window is watched for more.
REQUESTS_PER_ROUND = 3
QUIET_SECONDS = 3


class RefusingWindowManager(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, window_manager="refusing", accessibility=False)

    def requests(self):
        written = self.desktop.x("xprop", "-root", "_BULLS_AND_COWS_TEST_REQUESTS")
        return re.findall(r"[a-z]+", written.partition("=")[2])

    def test_a_few_requests_the_last_to_maximize_then_quiet(self):
        game, _ = start_game(self.desktop)
        self.addCleanup(self.desktop.end_process, game)
        wait_until(self.requests, "the game's first request", alive=game)
        # Each request is repeated after a quarter of a second at the earliest; the round is over
        # once nothing more comes for a while.
        seen = []
        for _ in range(10):
            time.sleep(QUIET_SECONDS)
            if self.requests() == seen:
                break
            seen = self.requests()
        else:
            self.fail(f"the game went on asking: {seen}")
        self.assertLessEqual(len(seen), REQUESTS_PER_ROUND, seen)
        self.assertEqual(seen[-1], "maximize", seen)
        self.assertIsNone(game.poll(), "the game is still running")


if __name__ == "__main__":
    run_tests()

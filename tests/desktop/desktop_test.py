# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game on a real X desktop with openbox, played, read by a screen reader and ended, driven
and read only from outside. Where its window stands, under five window managers, is
placement_test.py's."""

import os
import re
import signal
import tempfile
import time
import unittest

from desktop_support.desktop import (APP_ID, TITLE, WAIT_SECONDS, run_tests, start_desktop_for,
                                     wait_until)
from desktop_support.game import (BOX_TITLE, EXECUTABLE, focus, start_game, switch_with_alt_tab,
                                  wait_for_window)

PANEL = os.environ["BAC_PANEL"]
VERDICTS = ("ничего подобного!", "1 корова", "2 коровы", "3 коровы", "4 коровы", "1 бык",
            "1 бык, 1 корова", "1 бык, 2 коровы", "1 бык, 3 коровы", "2 быка",
            "2 быка, 1 корова", "2 быка, 2 коровы", "3 быка", "4 быка")


class GameOnADesktop(unittest.TestCase):
    desktop = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, PANEL)
        from desktop_support import accessibility  # pylint: disable=import-outside-toplevel
        cls.a11y = accessibility

    def setUp(self):
        # A game of each test's own, so that no test depends on what another left behind.
        self.start_game()

    def start_game(self):
        self.game, self.window = start_game(self.desktop)
        self.addCleanup(self.end_game)

    def end_game(self):
        if self.game in self.desktop.processes:
            self.desktop.end_process(self.game)
        wait_until(lambda: self.a11y_gone(), "the ended game to leave the accessibility bus")

    def a11y_gone(self):
        try:
            self.a11y.application(APP_ID)
        except LookupError:
            return True
        return False

    # Helpers -----------------------------------------------------------------------------------

    def boxes(self):
        return self.desktop.windows_named(f"^{re.escape(BOX_TITLE)}$")

    def app(self):
        return wait_until(lambda: self.a11y.application(APP_ID), "the game on the a11y bus")

    def control(self, role, name=None):
        return wait_until(lambda: (self.a11y.find(self.app(), role, name) or [None])[0],
                          f"a {role} {name or ''} in the accessibility tree")

    def history_lines(self):
        window = self.control("frame", TITLE)
        history = [label for label in self.a11y.find(window, "label")
                   if label.name != "Введите Ваше число:"]
        return history[0].name.split("\n")

    def key(self, *keys):
        self.desktop.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", "20", text)

    def enter_guess(self, text):
        self.type(text)
        self.key("Return")

    def focus_game(self):
        focus(self.desktop, self.window)

    def screen(self):
        """A function that counts the colours on the screen, as it is now, in a rectangle of the
        window's client area."""
        left, top = self.desktop.client(self.window)
        width, _, pixels = self.desktop.screenshot()

        def colours(x0, y0, x1, y1):
            found = {}
            for y in range(top + y0, top + y1):
                for x in range(left + x0, left + x1):
                    offset = 3 * (y * width + x)
                    rgb = tuple(pixels[offset:offset + 3])
                    found[rgb] = found.get(rgb, 0) + 1
            return found

        return colours

    # The window --------------------------------------------------------------------------------

    def test_the_first_frame_shows_the_whole_window(self):
        # Once the window is up, the screen shows the whole window, background included.
        wait_until(lambda: self.screen()(274, 8, 403, 77).get((255, 255, 255), 0) > 3000,
                   "the guess field")
        colours = self.screen()
        self.assertEqual(set(colours(200, 150, 1000, 400)), {(0, 0, 0)}, "the background")
        self.assertGreater(colours(0, 24, 270, 56).get((255, 255, 255), 0), 200, "the prompt")
        self.assertGreater(len(colours(0, 432, 193, 489)), 3, "the button's face and text")
        self.assertEqual(set(colours(424, 0, 1000, 100)), {(0, 0, 0)}, "no history yet")

    def test_title_class_and_icon(self):
        self.assertIn(f'"{TITLE}"', self.desktop.property(self.window, "_NET_WM_NAME"))
        self.assertIn(f'"{BOX_TITLE}", "{APP_ID}"', self.desktop.property(self.window, "WM_CLASS"))
        wait_until(lambda: "Icon (32 x 32)" in self.desktop.property(self.window, "_NET_WM_ICON"),
                   "the 32 x 32 icon")

    # Playing -----------------------------------------------------------------------------------

    def test_a_refused_guess_shows_one_box(self):
        self.focus_game()
        self.enter_guess("12")
        boxes = wait_until(self.boxes, "the message box")
        self.assertEqual(len(boxes), 1)
        alert = self.control("alert")
        self.assertEqual(alert.name, BOX_TITLE)
        self.assertEqual([label.name for label in self.a11y.find(alert, "label")],
                         ["Число должно быть четырехзначным!"])
        self.key("Return")
        wait_until(lambda: not self.boxes(), "the box to be dismissed")
        time.sleep(0.5)
        self.assertEqual(self.boxes(), [], "a second box followed the dismissing Enter")
        self.assertEqual(self.a11y.text_of(self.control("text")), "")

    def test_guesses_fill_the_history(self):
        self.focus_game()
        for guess in ("1234", "5678", "9012"):
            self.enter_guess(guess)
            wait_until(lambda g=guess: self.history_lines()[-1].startswith(g), f"the line of {guess}")
        lines = self.history_lines()
        self.assertEqual(lines[0], "")
        for line, guess in zip(lines[1:], ("1234", "5678", "9012")):
            self.assertIn(line.removeprefix(f"{guess} - "), VERDICTS, line)
        self.assertEqual(self.boxes(), [])

    def test_give_up_and_continue_with_the_keyboard(self):
        self.focus_game()
        self.key("Tab")
        button = self.control("push button", "Сдаюсь!")
        wait_until(lambda: "focused" in self.a11y.states(button), "the button to take the focus")
        self.key("Return")
        self.control("push button", "Продолжить")
        self.assertRegex(self.history_lines()[-1], r"^Ответ - число [1-9]\d{3}$")
        entry = self.control("text")
        self.assertNotIn("enabled", self.a11y.states(entry))
        self.key("Return")
        self.control("push button", "Сдаюсь!")
        wait_until(lambda: self.history_lines() == [""], "the history to be emptied")
        wait_until(lambda: "focused" in self.a11y.states(self.control("text")),
                   "the guess box to take the focus")

    def test_a_screen_reader_reads_every_control(self):
        app = self.app()
        self.assertEqual(len(self.a11y.find(app, "label", "Введите Ваше число:")), 1)
        # The guess box is named by its prompt.
        self.assertEqual(self.control("text").name, "Введите Ваше число:")
        button = self.control("push button", "Сдаюсь!")
        self.assertTrue({"enabled", "focusable"} <= self.a11y.states(button))

    def test_switching_away_keeps_the_focus_where_it_went(self):
        """Alt+Tab to a second game, Alt held while openbox's switcher holds the keyboard, as a
        player holds it: the game left behind does not take the focus back as the switcher lets
        go, or a screen reader names it again before the game switched to."""
        other, _ = start_game(self.desktop)
        self.addCleanup(self.desktop.end_process, other)
        events = self.a11y.FocusEvents(self.desktop)
        # Each game tells the listener of its focus once it knows of it.
        self.focus_game()
        wait_until(lambda: events.pids()[-1:] == [self.game.pid], "the game to tell its focus")
        before = len(events.pids())
        switch_with_alt_tab(self.desktop)
        wait_until(lambda: other.pid in events.pids()[before:], "the second game to take the focus")
        time.sleep(1)  # what the game left behind would tell, told by now
        self.assertEqual(events.pids()[before:], [other.pid])

    def test_colours_on_the_screen(self):
        self.focus_game()
        self.enter_guess("1234")
        self.type("56")
        wait_until(lambda: self.a11y.text_of(self.control("text")) == "56", "the typed digits")
        colours = self.screen()
        self.assertEqual(set(colours(200, 150, 400, 400)), {(0, 0, 0)}, "the background")
        self.assertGreater(colours(0, 24, 270, 56).get((255, 255, 255), 0), 200, "the prompt")
        self.assertGreater(colours(424, 30, 700, 64).get((0, 255, 0), 0), 200, "the history")
        field = colours(274, 8, 403, 77)
        self.assertGreater(field.get((255, 255, 255), 0), 3000, "the guess field")
        self.assertGreater(field.get((255, 0, 0), 0), 300, "the guess")
        self.key("ctrl+a", "BackSpace")


    def test_a_game_says_nothing_on_the_terminal_even_without_a_runtime_folder(self):
        # As under su or a bare ssh -X, where no session made XDG_RUNTIME_DIR.
        self.desktop.end_process(self.game)
        env = {name: value for name, value in self.desktop.env.items()
               if name != "XDG_RUNTIME_DIR"}
        with tempfile.TemporaryFile(mode="w+") as errors:
            self.game = self.desktop.spawn(EXECUTABLE, stderr=errors, env=env)
            self.window = wait_for_window(self.desktop, self.game)
            self.focus_game()
            self.enter_guess("12")
            wait_until(self.boxes, "the message box")
            self.key("Return")
            wait_until(lambda: not self.boxes(), "the box to be dismissed")
            self.key("Tab", "Return")
            self.control("push button", "Продолжить")
            self.key("Return")
            self.control("push button", "Сдаюсь!")
            self.desktop.x("wmctrl", "-c", TITLE)
            self.assertEqual(self.game.wait(timeout=WAIT_SECONDS), 0)
            errors.seek(0)
            self.assertEqual(errors.read(), "")

    # Leaving ----------------------------------------------------------------------------------

    def test_closing_waits_for_the_box_then_ends_cleanly(self):
        self.focus_game()
        self.enter_guess("1")
        wait_until(self.boxes, "the message box")
        self.desktop.x("wmctrl", "-c", TITLE)
        time.sleep(0.5)
        # While the box is up the window takes no input, its close button included.
        self.assertEqual(len(self.boxes()), 1)
        self.assertEqual(self.game.poll(), None)
        self.key("Return")
        wait_until(lambda: not self.boxes(), "the box to be dismissed")
        self.desktop.x("wmctrl", "-c", TITLE)
        self.assertEqual(self.game.wait(timeout=WAIT_SECONDS), 0)

    def test_a_termination_signal_ends_the_game_cleanly_even_with_a_box_up(self):
        # As a session's end, Ctrl+C in a terminal and a closed terminal send them.
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signal.Signals(number).name):
                if self.game.poll() is not None:
                    self.start_game()
                self.focus_game()
                self.enter_guess("abc")
                wait_until(self.boxes, "the message box")
                self.game.send_signal(number)
                self.assertEqual(self.game.wait(timeout=WAIT_SECONDS), 0)
                self.assertEqual(self.boxes(), [])

    def test_a_start_up_that_waits_says_what_for_and_a_signal_ends_it(self):
        # Started by a launcher that asks for startup notification, the game loads the fonts
        # later in its start, but waits all the same.
        for launch in ({}, {"DESKTOP_STARTUP_ID": "launcher-1_TIME0"}):
            with self.subTest(**launch):
                self.assert_a_blocked_start_up_says_what_it_waits_for(launch)

    def assert_a_blocked_start_up_says_what_it_waits_for(self, launch):
        with tempfile.TemporaryDirectory(prefix="blocking-fonts-") as folder, \
                tempfile.TemporaryFile(mode="w+") as errors:
            # Reading a named pipe with no writer blocks, as a font configuration on a hung
            # network share would.
            configuration = os.path.join(folder, "fonts.conf")
            os.mkfifo(configuration)
            game = self.desktop.spawn(EXECUTABLE, stderr=errors, env={
                **self.desktop.env, **launch, "FONTCONFIG_FILE": configuration})

            def said():
                errors.seek(0)
                return errors.read()
            # The player is told within a few seconds, once.
            wait_until(lambda: "waiting" in said(), "the game to say what it waits for",
                       alive=game)
            time.sleep(1)
            self.assertIsNone(game.poll(), "start-up waits for the font configuration")
            self.assertIsNone(self.desktop.window_of(game, f"^{TITLE}$"))
            lines = said().splitlines()
            self.assertEqual(len(lines), 1, lines)
            self.assertIn(f'font configuration (FONTCONFIG_FILE "{configuration}")', lines[0])
            game.terminate()
            self.assertEqual(game.wait(timeout=WAIT_SECONDS), -signal.SIGTERM)

    def test_a_window_destroyed_from_outside_ends_the_game(self):
        self.desktop.xdotool("windowclose", str(self.window))
        self.assertEqual(self.game.wait(timeout=WAIT_SECONDS), 0)


if __name__ == "__main__":
    run_tests()

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game played as a blind player plays it: with real keys, at a human pace, hearing only
what Orca, Debian's screen reader, says. Each test plays a game of its own, started afresh with
the focus in the guess box, and writes what Orca said to its standard error.

Orca 43 (Debian 12) and Orca 48 (Debian 13) word their own part differently: a button is a "push
button" to one and a "button" to the other, and the older one ends each piece it pauses after
with a full stop; Orca 51 (Debian forky) follows the box's button with "Enter". What is heard is
compared in one form, with the button a "button", no full stop, no "Enter" after a button and
"notification" joined to the news it announces. Run in Russian (as
BAC_SCREEN_READER_LOCALE asks), Orca's own words are first put back into English."""

import itertools
import os
import re
import sys
import tempfile
import time
import unittest

from desktop_support.desktop import TITLE, run_tests, start_desktop_for, wait_until
from desktop_support.game import (BOX_TITLE, SWITCHER_SECONDS, focus, start_game,
                                  switch_with_alt_tab)
from desktop_support.screen_reader import NoScreenReader, ScreenReader, compiled_locale

PANEL = os.environ["BAC_PANEL"]
# The locale the desktop, the game and Orca run in.
LOCALE = os.environ.get("BAC_SCREEN_READER_LOCALE", "C.UTF-8")
# Orca's own words (roles, keys, its commands' answers) in the other locales the tests run it
# in, each as the English word the tests compare in.
ORCA_WORDS = {
    "ru": {"рамка": "frame", "текст": "text", "нажимаемая кнопка": "push button",
           "кнопка": "button", "тревога": "alert", "уведомление": "notification",
           "пустое": "blank", "Выйти из режима общего осмотра": "Leaving flat review",
           "табуляция": "tab"},
}
PROMPT = "Введите Ваше число:"
GUESS_BOX = f"{PROMPT} text"  # the box as Orca presents it when it takes the focus
RETURN = "return"  # Orca's echo of Enter
BUTTON_CAPTIONS = ("Сдаюсь!", "Продолжить")
# A player's pace: a key every so often, and a breath before Enter. (Orca takes a digit that it
# hears of after Enter for text the program typed, and says it again.)
KEY_DELAY_MS = 150
KEY_MIN_HOLD_SECONDS = 0.1
KEY_HOLD_SECONDS = 0.4  # less than the X server's delay before a held key repeats (660 ms)
BEFORE_ENTER_SECONDS = 0.3
# After the last thing Orca is waited for, how long nothing else may follow.
QUIET_SECONDS = 1.0
MAX_REVIEW_LINES = 12
VERDICT = re.compile(r"^(?:ничего подобного!|(?:([1-4]) быка?)?(?:, )?(?:([1-4]) коров[аы])?)$")


def in_english(line):
    """The line with Orca's own words at its start and end in English."""
    for theirs, ours in ORCA_WORDS.get(LOCALE[:2], {}).items():
        if line == theirs:
            return ours
        if line.endswith(f" {theirs}"):
            line = line.removesuffix(theirs) + ours
        if line.startswith(f"{theirs} "):
            line = ours + line.removeprefix(theirs)
    return line


def one_form(said):
    """What Orca said, in the one form every version is compared in."""
    heard = []
    for line in said:
        line = in_english(line.removesuffix(".")).replace(" push button", " button")
        if line == "Enter" and heard and heard[-1].endswith(" button"):
            continue  # Orca 51 follows the name of the box's button with it
        if heard and heard[-1] == "notification":
            heard[-1] += f" {line}"
        else:
            heard.append(line)
    return heard


def without_key_echo(heard):
    """What was heard without Orca 48's echo of the keys of a shortcut, which Orca 43 does not
    echo."""
    return [line for line in heard if line not in ("insert", "left alt", "tab")]


def without_late_key_answers(lines):
    """The lines without Qt's word that Orca did not answer a key in time (keyEventError), and
    without the word on each of Orca's answers that come after it (no queued key): only after
    the first does Qt's queue of keys lie empty."""
    left, timed_out = [], False
    for line in lines:
        if line.startswith("QSpiApplication::keyEventError"):
            timed_out = True
        elif not (timed_out and line == "QSpiApplication::notifyKeyboardListenerCallback with "
                  "no queued key called"):
            left.append(line)
    return left


def possible_secrets():
    return ["".join(digits) for digits in itertools.permutations("0123456789", 4)
            if digits[0] != "0"]


def score(secret, guess):
    bulls = sum(s == g for s, g in zip(secret, guess))
    return bulls, len(set(secret) & set(guess)) - bulls


def heard_score(verdict):
    """Bulls and cows from a verdict as spoken."""
    found = VERDICT.match(verdict)
    if found is None or not verdict:
        raise AssertionError(f"not a verdict: {verdict!r}")
    bulls, cows = found.groups()
    return int(bulls or 0), int(cows or 0)


class ByEar(unittest.TestCase):
    """A game started afresh for each test, and the player's means: keys, and Orca's words."""
    desktop = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, PANEL)
        if LOCALE != "C.UTF-8":
            folder = tempfile.TemporaryDirectory(prefix="locale-")
            cls.addClassCleanup(folder.cleanup)
            try:
                compiled_locale(LOCALE, folder.name)
            except NoScreenReader as error:
                raise unittest.SkipTest(str(error)) from error
            cls.desktop.env.update(LANG=LOCALE, LC_ALL=LOCALE, LOCPATH=folder.name)
        cls.orca = ScreenReader(cls.desktop, LOCALE)
        cls.addClassCleanup(cls.orca.stop)
        try:
            cls.orca.start()
        except NoScreenReader as error:
            raise unittest.SkipTest(str(error)) from error

    def setUp(self):
        mark = self.orca.mark()
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(self.errors.close)
        self.game, window = start_game(self.desktop, stderr=self.errors)
        self.addCleanup(self.desktop.end_process, self.game)
        focus(self.desktop, window)
        self.orca.wait_for(mark, f"^{re.escape(GUESS_BOX)}", "the focused guess box",
                           form=one_form)
        time.sleep(QUIET_SECONDS)  # what Orca says of the new window, said before the test

    # Playing by ear ----------------------------------------------------------------------------

    def press(self, key):
        """Presses the key (or keys joined by "+", a moment apart). A single key is held for a
        moment, and on until Orca says something, for at most KEY_HOLD_SECONDS: Orca 51 takes a
        flat review command handled after the key's release for one that begins the review again
        at the focus, as its log says ("is last input event: False"), and handles it late enough
        for that when the release comes at once. A combination is let go at once."""
        mark = self.orca.mark()
        deadline = time.monotonic() + KEY_HOLD_SECONDS

        def until_heard():
            if "+" in key:
                return
            time.sleep(KEY_MIN_HOLD_SECONDS)
            while not self.orca.said_since(mark) and time.monotonic() < deadline:
                time.sleep(0.02)
        self.desktop.hold_keys(key, until_heard)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", str(KEY_DELAY_MS), text)
        time.sleep(BEFORE_ENTER_SECONDS)

    def hear(self, action, *expected):
        """Does the action and returns what Orca said from then on, in the one form, once it has
        said lines matching each of the expected patterns (if any) and then nothing for a
        moment."""
        mark = self.orca.mark()
        action()

        def heard_all():
            said = one_form(self.orca.said_since(mark))
            return all(any(re.search(pattern, line) for line in said) for pattern in expected)
        try:
            wait_until(heard_all, f"Orca to say {expected}", alive=self.game)
            while True:
                count = len(self.orca.said_since(mark))
                time.sleep(QUIET_SECONDS)
                if len(self.orca.said_since(mark)) == count:
                    break
        except AssertionError:
            sys.stderr.write("  what Orca's log said last of how it took its events:\n")
            sys.stderr.writelines(f"    {line}\n" for line in self.orca.reasoning())
            raise
        finally:
            said = self.orca.said_since(mark)
            sys.stderr.write(f"  {action.__doc__ or action.__name__}: {said}\n")
        return one_form(said)

    def press_and_hear(self, key, *expected):
        def press():
            self.press(key)
        press.__doc__ = key
        return self.hear(press, *expected)

    def enter_and_hear(self, number, *expected):
        """Types the number, presses Enter and returns what was said after Enter."""
        def enter():
            self.type(number)
            self.press("Return")
        enter.__doc__ = f"enter {number}"
        said = self.hear(enter, *expected)
        self.assertEqual(list(number), said[:len(number)], "each digit echoed as typed")
        return self.without_echo(said[len(number):])

    def without_echo(self, said):
        """What Orca said of a press of Enter, without its echo of the key (which Orca 48 can
        say after it has begun on what the key did)."""
        self.assertIn(RETURN, said)
        said = list(said)
        said.remove(RETURN)
        return said

    def guess(self, number):
        """Returns the verdict heard for the guess, None for a win (which its box tells, up to
        its button), and all that was said after Enter."""
        line = rf"^notification {number} - "
        after = self.enter_and_hear(number, rf"{line}|^OK button$")
        verdict = next((said for said in after if re.search(line, said)), None)
        return verdict and verdict.removeprefix(f"notification {number} - "), after

    def guess_on(self, number):
        """A guess that does not win: the history line is all that is said after Enter, with
        no digit of the emptied box and no reading of the whole history."""
        verdict, after = self.guess(number)
        self.assertIsNotNone(verdict, after)
        self.assertEqual(after, [f"notification {number} - {verdict}"])
        return verdict

    def dismiss_box(self):
        """Enter on a box: Orca names the window it goes back to, then the guess box (Orca 43
        names the window's role too)."""
        after = self.without_echo(self.press_and_hear("Return", f"^{re.escape(GUESS_BOX)}$"))
        self.assertIn(after, ([f"{TITLE} frame", GUESS_BOX], [TITLE, GUESS_BOX]))

    def review(self):
        """The history as Orca's flat review reads it line by line, as a player goes back over
        the screen: keypad 8 enters it at the focus and reads that line, 7 goes a line up, 9 a
        line down, and minus leaves it. From the top line down to the button."""
        line = self.press_and_hear("KP_Up", ".")
        for _ in range(MAX_REVIEW_LINES):
            above = self.press_and_hear("KP_Home")  # nothing above the top line
            if not above:
                break
            line = above
        lines = []
        for _ in range(MAX_REVIEW_LINES):
            self.assertEqual(len(line), 1, line)
            if line[0] in BUTTON_CAPTIONS:
                break
            lines += line
            line = self.press_and_hear("KP_Prior", ".")
        self.press_and_hear("KP_Subtract", "Leaving flat review")
        # Orca 51 reads the window's title above the window. The history's first line is empty;
        # beside its second stand the prompt and the box named by it, which Orca 51 reads once.
        if lines[0] == TITLE:
            lines.pop(0)
        if lines[0] == "blank":
            lines.pop(0)
        self.assertIn(lines[0], (f"{PROMPT} {PROMPT}", PROMPT), lines)
        return lines[1:]

    def give_up(self):
        """Gives up from the guess box; returns the answer line as heard."""
        self.assertEqual(self.press_and_hear("Tab", "^Сдаюсь! button$"), ["tab", "Сдаюсь! button"])
        heard = " ".join(self.without_echo(
            self.press_and_hear("Return", "^notification Ответ - число ", "Продолжить")))
        # The answer, then the new caption once: with the answer on Debian 12, whose Qt does not
        # report the focused button's new caption; from the button itself on Debian 13, whose Qt
        # does (and whose Orca, 48, names its role; Orca 51 does not).
        found = re.fullmatch(r"notification (Ответ - число [1-9]\d{3}) Продолжить(?: button)?",
                             heard)
        self.assertIsNotNone(found, heard)
        return found.group(1)

    def continue_game(self):
        """Enter on «Продолжить»: Orca names the guess box, where the new game begins, and
        nothing else."""
        after = self.without_echo(self.press_and_hear("Return", f"^{re.escape(GUESS_BOX)}$"))
        self.assertEqual(after, [GUESS_BOX])


class ABlindPlayer(ByEar):
    def test_a_whole_game_by_ear(self):
        """A refusal, two guesses, giving up, a new game, and a win found by ear alone."""
        after = self.enter_and_hear("12", "Число должно быть четырехзначным!", "OK button")
        self.assertEqual(after, [f"alert {BOX_TITLE}", "Число должно быть четырехзначным!",
                                 "OK button"])
        self.dismiss_box()
        for number in ("1234", "5678"):
            heard_score(self.guess_on(number))
        self.give_up()
        self.continue_game()

        candidates = possible_secrets()
        for attempts in itertools.count(1):
            self.assertTrue(candidates, "no secret fits what was heard")
            number = candidates[0]
            verdict, after = self.guess(number)
            if verdict is None:
                break
            self.assertEqual(after, [f"notification {number} - {verdict}"])
            candidates = [secret for secret in candidates
                          if score(secret, number) == heard_score(verdict)]
        # The win is told by its box alone.
        self.assertEqual(after, [f"alert {BOX_TITLE}",
                                 f"Вы отгадали число!\nКоличество попыток: {attempts}",
                                 "OK button"])
        self.dismiss_box()
        self.assertEqual(self.review(), [], "the history of the next game is empty")
        # However much the screen reader asked, the game said nothing on the terminal, but for
        # Qt 6.4's word that Orca, on a loaded machine, did not answer a key in time. Qt then
        # hands on every key still waiting for Orca, and says for each answer that comes late
        # that it has no key waiting.
        self.errors.seek(0)
        self.assertEqual(without_late_key_answers(self.errors.read().splitlines()), [])

    def test_the_window_is_heard_by_its_title(self):
        """Orca's command that says the window's title."""
        said = self.press_and_hear("Insert+KP_Enter", TITLE)
        self.assertEqual(without_key_echo(said), [TITLE])

    def test_the_guesses_stay_in_review(self):
        verdicts = [self.guess_on(number) for number in ("1234", "5678")]
        self.assertEqual(self.review()[-2:], [f"1234 - {verdicts[0]}", f"5678 - {verdicts[1]}"])

    def test_the_answer_stays_in_review(self):
        verdict = self.guess_on("1234")
        answer = self.give_up()
        self.assertEqual(self.review(), [f"1234 - {verdict}", answer])
        self.continue_game()


class ABlindPlayerWithTwoWindows(ByEar):
    """With a desktop and an Orca of its own: after following a second game, Orca 48 missed
    what the next game said (in two runs of two)."""

    def test_coming_back_to_the_game_names_its_window(self):
        """Alt+Tab from another window back to the game, Alt held while the switcher is up, as a
        player holds it: the window once, by its title, then the focus. The other window is a
        second game, as Orca follows only programs it can read; while openbox's switcher holds
        the keyboard, the game left behind stays the active window, and is not named again as
        the switcher lets go."""
        other, window = start_game(self.desktop)
        self.addCleanup(self.desktop.end_process, other)
        # Orca 43 says nothing of a second program that takes the focus as it opens.
        self.hear(lambda: focus(self.desktop, window))

        def alt_tab():
            switch_with_alt_tab(self.desktop)
        alt_tab.__doc__ = f"alt+Tab, held {SWITCHER_SECONDS} s"
        said = without_key_echo(self.hear(alt_tab, f"^{re.escape(GUESS_BOX)}$"))
        # Orca 51 names the window without its role in some runs.
        self.assertIn(said, ([f"{TITLE} frame", GUESS_BOX], [TITLE, GUESS_BOX]))


if __name__ == "__main__":
    run_tests()

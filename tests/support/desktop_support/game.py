# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game on a desktop of the tests' own: starting it, finding its window and its message box,
and checking that its frame fills the work area."""

import os
import re
import time

from desktop_support.desktop import TITLE, WAIT_SECONDS, wait_until

EXECUTABLE = os.environ["BAC_EXECUTABLE"]
# The message box's title: the executable's name, all lower case already, which the title rule
# keeps.
BOX_TITLE = os.path.basename(EXECUTABLE)
# Once fitted, the window and the window manager leave each other alone for this long.
QUIET_SECONDS = 2
# How long a player holds Alt+Tab while the window manager's switcher is up: past Qt's 100 ms
# grace for a window whose focus went, and short of the X server's delay before a held key
# repeats (660 ms).
SWITCHER_SECONDS = 0.4


def start_game(desktop, env=None, **options):
    """Starts the game on the desktop (in that environment, the desktop's by default, and with
    the process's options, such as its stderr) and waits for its window; returns the process and
    the window."""
    game = desktop.spawn(EXECUTABLE, env=env or desktop.env, **options)
    return game, wait_for_window(desktop, game)


def wait_for_window(desktop, game):
    return wait_until(lambda: desktop.window_of(game, f"^{TITLE}$"), "the game's window",
                      alive=game)


def box_of(desktop, game):
    """The game's message box, or None while none is up."""
    return desktop.window_of(game, f"^{re.escape(BOX_TITLE)}$")


def wait_for_box(desktop, game):
    return wait_until(lambda: box_of(desktop, game), "the message box", alive=game)


def wait_box_gone(desktop, game):
    wait_until(lambda: box_of(desktop, game) is None, "the box to be dismissed", alive=game)


def focus(desktop, window):
    desktop.xdotool("windowactivate", "--sync", str(window))


def switch_with_alt_tab(desktop):
    """Alt+Tab as a player presses it: both keys held while the switcher is up, then let go."""
    desktop.hold_keys("alt+Tab", lambda: time.sleep(SWITCHER_SECONDS))


def fits(desktop, window, target=None):
    """Whether the window's frame is the work area (or the target)."""
    return desktop.frame(window) == (target or desktop.work_area())


def wait_fitted(desktop, game, window, after, target=None, timeout=WAIT_SECONDS):
    """Waits until the window's frame is the work area (or the target)."""
    try:
        wait_until(lambda: fits(desktop, window, target),
                   f"the window to fill the work area {after}", timeout, alive=game)
    except AssertionError as error:
        raise AssertionError(f"{error}: the frame is {desktop.frame(window)}, the work area "
                             f"{desktop.work_area()}") from None


def wait_fitted_and_quiet(desktop, game, window, after, target=None):
    """Waits until the window's frame is the work area (or the target) and checks that the
    window then asks the window manager for nothing more."""
    wait_fitted(desktop, game, window, after, target)
    quiet = desktop.geometry_changes(window, QUIET_SECONDS)
    if quiet:
        raise AssertionError(f"new sizes or moves over {QUIET_SECONDS} s {after}: {quiet} (the "
                             f"work area {desktop.work_area()})")

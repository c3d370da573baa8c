# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Reads the game through the AT-SPI accessibility tree, as a screen reader does."""

import sys
import tempfile

import pyatspi
from gi.repository import Atspi

from desktop_support.desktop import wait_until, written_so_far


def bus_is_up():
    pyatspi.Registry.getDesktop(0)
    return True


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == name:
            # libatspi would otherwise keep names and states from their first reading.
            child.set_cache_mask(Atspi.Cache.NONE)
            child.clear_cache()
            return child
    raise LookupError(f"no application {name!r} in the accessibility tree")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


# The roles the tests look for, by their names in AT-SPI 2.46 (Debian 12); Debian 13's calls a
# push button a "button".
ROLES = {"alert": pyatspi.ROLE_ALERT, "frame": pyatspi.ROLE_FRAME, "label": pyatspi.ROLE_LABEL,
         "push button": pyatspi.ROLE_PUSH_BUTTON, "text": pyatspi.ROLE_TEXT}


def find(node, role, name=None):
    """Every accessible below node with that role (and name, when given)."""
    return [child for child in descendants(node)
            if child.getRole() == ROLES[role] and (name is None or child.name == name)]


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class BusEvents:
    """The events of the given kinds that programs tell the accessibility bus, as a screen reader
    hears of them, in order, from the moment the listener is made; it ends with the desktop. Each
    is (process id, type, role, first detail)."""

    def __init__(self, desktop, *kinds):
        self.output = tempfile.TemporaryFile(prefix="bus-events-")
        desktop.spawn(sys.executable, "-m", "desktop_support.bus_events", *kinds,
                      stdout=self.output)
        wait_until(lambda: self.lines()[:1] == ["listening"], "the event listener to register")

    def lines(self):
        return written_so_far(self.output).splitlines()

    def events(self):
        return [(int(pid), kind, role, int(detail))
                for pid, kind, role, detail in (line.split() for line in self.lines()[1:])]


class FocusEvents(BusEvents):
    """The programs that took the focus, in order."""

    def __init__(self, desktop):
        super().__init__(desktop, "focus:")

    def pids(self):
        return [pid for pid, *_ in self.events()]

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Writes, a line each, the process id of every program that tells the accessibility bus that
one of its objects took the focus, as a screen reader hears of it; "listening" first, once
registered. Run as a program of the desktop's own (FocusEvents starts it): Qt sends a program's
events only while some client listens for them."""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402  pylint: disable=wrong-import-position


def told(event):
    application = event.source.get_application()
    print(application.get_process_id() if application is not None else 0, flush=True)


def main():
    listener = Atspi.EventListener.new(told)
    listener.register("focus:")
    print("listening", flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    sys.exit(main())

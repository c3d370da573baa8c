# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Writes, a line each, every event of the kinds given on its command line that a program tells
the accessibility bus, as a screen reader hears of it: the program's process id, the event's
type, its object's role and the event's first detail; "listening" first, once registered. Run
as a program of the desktop's own (BusEvents starts it): Qt sends a program's events only while
some client listens for them."""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402  pylint: disable=wrong-import-position


def told(event):
    application = event.source.get_application()
    pid = application.get_process_id() if application is not None else 0
    print(pid, event.type, event.source.get_role_name().replace(" ", "_"), event.detail1,
          flush=True)


def main(kinds):
    listener = Atspi.EventListener.new(told)
    for kind in kinds:
        listener.register(kind)
    print("listening", flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

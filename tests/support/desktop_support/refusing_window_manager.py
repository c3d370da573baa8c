# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""A window manager that maps each window where it likes and refuses every request a window
makes after that: every move, resize and change of state. It writes down each such request, as
a word in the root window's property _BULLS_AND_COWS_TEST_REQUESTS ("configure", "maximize",
"restore"), for the tests to read."""

import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

# Where it maps every window, whatever the window asked for.
PLACE = (40, 30, 600, 400)
REQUESTS = "_BULLS_AND_COWS_TEST_REQUESTS"
NET_WM_STATE_ADD = 1


def main():
    connection = display.Display()
    screen = connection.screen()
    root = screen.root
    atom = connection.intern_atom
    root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    connection.sync()

    # What EWMH asks of a window manager for clients to know one runs, and the work area: the
    # whole screen.
    check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
    for window in (root, check):
        window.change_property(atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32, [check.id])
    check.change_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, b"refusing")
    root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                         [atom(name) for name in ("_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
                                                  "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WORKAREA",
                                                  "_NET_SUPPORTING_WM_CHECK")])
    root.change_property(atom("_NET_NUMBER_OF_DESKTOPS"), Xatom.CARDINAL, 32, [1])
    root.change_property(atom("_NET_CURRENT_DESKTOP"), Xatom.CARDINAL, 32, [0])
    root.change_property(atom("_NET_WORKAREA"), Xatom.CARDINAL, 32,
                         [0, 0, screen.width_in_pixels, screen.height_in_pixels])
    root.change_property(atom(REQUESTS), Xatom.STRING, 8, b"")
    connection.sync()

    maximized = {atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ")}
    mapped = set()

    def write_down(request):
        root.change_property(atom(REQUESTS), Xatom.STRING, 8, f"{request} ".encode(),
                             mode=X.PropModeAppend)

    while True:
        received = connection.next_event()
        if received.type == X.MapRequest:
            window = received.window
            window.configure(x=PLACE[0], y=PLACE[1], width=PLACE[2], height=PLACE[3])
            window.map()
            window.change_property(atom("WM_STATE"), atom("WM_STATE"), 32, [1, 0])
            mapped.add(window.id)
        elif received.type == X.ConfigureRequest:
            window = received.window
            if window.id not in mapped:
                continue
            write_down("configure")
            # Refused, as ICCCM has it: the window is told where it still is.
            geometry = window.get_geometry()
            window.send_event(event.ConfigureNotify(
                event=window, window=window, above_sibling=X.NONE, x=geometry.x, y=geometry.y,
                width=geometry.width, height=geometry.height, border_width=0,
                override=False))
        elif received.type == X.ClientMessage and received.client_type == atom("_NET_WM_STATE"):
            _, data = received.data
            if received.window.id in mapped and set(data[1:3]) & maximized:
                write_down("maximize" if data[0] == NET_WM_STATE_ADD else "restore")
        elif received.type in (X.DestroyNotify, X.UnmapNotify):
            mapped.discard(received.window.id)
        connection.flush()


if __name__ == "__main__":
    sys.exit(main())

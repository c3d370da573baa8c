# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Startup notification on X11 as a launcher does it (freedesktop.org's startup-notification
protocol): the launcher says "new:" with an ID and starts the program with DESKTOP_STARTUP_ID
set to it; the program says "remove:" with that ID once its window is up. Both are sent as
client messages to the root window, in 20-byte pieces."""

import threading

from Xlib import X, display
from Xlib.protocol import event

PIECE = 20


class StartupMessages:
    """Listens to the startup messages on an X display and sends them."""

    def __init__(self, name):
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.begin = self.display.intern_atom("_NET_STARTUP_INFO_BEGIN")
        self.more = self.display.intern_atom("_NET_STARTUP_INFO")
        self.heard = []
        self._pending = {}
        self._lock = threading.Lock()
        self.listener = display.Display(name)
        self.listener.screen().root.change_attributes(event_mask=X.PropertyChangeMask)
        self.listener.sync()
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        while True:
            try:
                message = self.listener.next_event()
            except Exception:  # pylint: disable=broad-except  # the display has closed
                return
            if message.type != X.ClientMessage or message.client_type not in (self.begin,
                                                                              self.more):
                continue
            window = message.window.id
            text = self._pending.get(window, b"") if message.client_type == self.more else b""
            text += bytes(message.data[1])
            if b"\0" in text:
                self._pending.pop(window, None)
                with self._lock:
                    self.heard.append(text.split(b"\0", 1)[0].decode())
            else:
                self._pending[window] = text

    def messages(self):
        with self._lock:
            return list(self.heard)

    def send(self, text):
        """Sends a message from a window of its own, as a launcher does."""
        sender = self.root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent,
                                         override_redirect=True)
        data = text.encode() + b"\0"
        for start in range(0, len(data), PIECE):
            piece = data[start:start + PIECE].ljust(PIECE, b"\0")
            self.root.send_event(event.ClientMessage(
                window=sender, client_type=self.begin if start == 0 else self.more,
                data=(8, piece)), event_mask=X.PropertyChangeMask)
        self.display.sync()
        sender.destroy()
        self.display.sync()

    def close(self):
        self.display.close()
        self.listener.close()

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game in a sway session, on Wayland itself, as sway starts it. sway is a tiling compositor:
it answers the game's request to be maximized with a window tiled on all four edges of what it
gives it, the same configure each time. The game must take that as its place and stop asking.
sway runs as a window of the tests' own X server, as an unprivileged user (it refuses root); keys
come from wtype, a virtual keyboard of sway's, the focus is moved with swaymsg, the game's side of
the Wayland conversation is read from its own protocol log, and sway's side of the window from
sway's tree. (libwayland 1.23, on Debian 13, writes an object's number after a "#"
where 1.21 writes an "@".)"""

import json
import os
import pwd
import re
import subprocess
import sys
import tempfile
import time
import unittest

from desktop_support.desktop import (APP_ID, TITLE, run_tests, start_desktop_for, wait_until,
                                     written_so_far)
from desktop_support.game import BOX_TITLE, EXECUTABLE

OUTPUT = (1024, 768)
# How long the game has to settle once sway has tiled it, and then how long it must stay quiet.
SETTLE_SECONDS = 3
QUIET_SECONDS = 3
# A few requests are the game's way of asking a compositor that may be busy: the first before the
# window is shown, one when it is, and a round of at most three for each situation that does not
# change (the window's natural size, and its tile).
MOST_REQUESTS = 8
MAXIMIZE = re.compile(r"-> xdg_toplevel[@#]\d+\.set_maximized\(\)")
GEOMETRY = re.compile(r"-> xdg_surface[@#]\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)")


class GameUnderSway(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, width=OUTPUT[0] + 100, height=OUTPUT[1] + 100)
        from desktop_support import accessibility  # pylint: disable=import-outside-toplevel
        cls.a11y = accessibility
        try:
            user = pwd.getpwnam("nobody")
        except KeyError as error:
            raise unittest.SkipTest("no unprivileged user to run sway as") from error
        runtime = tempfile.TemporaryDirectory(prefix="sway-")
        cls.addClassCleanup(runtime.cleanup)
        cls.runtime = runtime.name
        os.chmod(cls.runtime, 0o700)
        os.chown(cls.runtime, user.pw_uid, user.pw_gid)
        config = os.path.join(cls.runtime, "config")
        with open(config, "w", encoding="utf-8") as file:
            file.write(f"output * resolution {OUTPUT[0]}x{OUTPUT[1]}\nxwayland disable\n")
        os.chown(config, user.pw_uid, user.pw_gid)
        cls.env = dict(cls.desktop.env, XDG_RUNTIME_DIR=cls.runtime, WLR_BACKENDS="x11",
                       WLR_RENDERER="pixman", HOME=cls.runtime)
        sway = cls.desktop.spawn("setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                                 "--clear-groups", "sway", "--config", config, env=cls.env)
        cls.sway = sway
        wait_until(cls.ipc_socket, "sway's IPC socket", alive=sway)

    @classmethod
    def ipc_socket(cls):
        names = [name for name in os.listdir(cls.runtime) if name.startswith("sway-ipc.")]
        return os.path.join(cls.runtime, names[0]) if names else None

    def swaymsg(self, *arguments):
        return subprocess.run(["swaymsg", "--socket", self.ipc_socket(), *arguments],
                              check=True, capture_output=True, text=True).stdout

    def game_node(self, title=TITLE):
        """The game's window of that title in sway's tree (its main window unless told; its box
        has the same application id), or None."""
        def nodes(node):
            yield node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from nodes(child)
        tree = json.loads(self.swaymsg("-t", "get_tree", "--raw"))
        return next((node for node in nodes(tree)
                     if node.get("app_id") == APP_ID and node.get("name") == title), None)

    def start_game(self):
        self.display = wait_until(lambda: next((name for name in os.listdir(self.runtime)
                                                if re.fullmatch(r"wayland-\d+", name)), None),
                                  "sway's Wayland socket", alive=self.sway)
        self.log = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(self.log.close)
        # As a sway session starts a program: XDG_SESSION_TYPE says Wayland, and the game takes
        # it.
        self.game = self.desktop.spawn(EXECUTABLE, stderr=self.log, env=dict(
            self.env, WAYLAND_DISPLAY=self.display, XDG_SESSION_TYPE="wayland",
            XDG_CURRENT_DESKTOP="sway", WAYLAND_DEBUG="client"))
        self.addCleanup(self.desktop.end_process, self.game)
        return wait_until(self.game_node, "the game's window in sway's tree", alive=self.game)

    def said(self):
        return written_so_far(self.log)

    def requests(self):
        return len(MAXIMIZE.findall(self.said()))

    def assert_requests_stop(self, most):
        time.sleep(SETTLE_SECONDS)
        settled = self.requests()
        time.sleep(QUIET_SECONDS)
        self.assertEqual(self.requests(), settled, "the game went on asking to be maximized")
        self.assertLessEqual(settled, most)
        sys.stderr.write(f"  {settled} requests to be maximized\n")
        return settled

    def test_a_tiled_window_is_in_place_and_the_game_stops_asking(self):
        self.start_game()
        self.assert_requests_stop(MOST_REQUESTS)
        tile = self.game_node()["window_rect"]
        # The game's window is all of its tile.
        geometry = GEOMETRY.findall(self.said())[-1]
        self.assertEqual(tuple(map(int, geometry)), (tile["width"], tile["height"]))

    def test_a_floated_window_is_asked_for_a_round_then_left_alone(self):
        self.start_game()
        before = self.assert_requests_stop(MOST_REQUESTS)
        self.swaymsg(f"[app_id={APP_ID}]", "floating", "enable")
        wait_until(lambda: self.game_node()["type"] == "floating_con", "the window to float")
        self.assert_requests_stop(before + 3)

    def type_keys(self, *arguments):
        """Keys as sway's keyboard gives them to its focused window: through wtype, a virtual
        keyboard of sway's."""
        typed = subprocess.run(["wtype", *arguments], capture_output=True, text=True,
                               env=dict(self.env, WAYLAND_DISPLAY=self.display))
        self.assertEqual(typed.returncode, 0, f"wtype {arguments}: {typed.stderr}")

    def test_the_box_is_drawn_in_the_window_and_a_click_beside_it_leaves_it_the_keys(self):
        self.start_game()
        # Typed into as soon as it is in sway's tree, the window lost the keyboard some 60 ms
        # after getting it (sway 1.10, 3 runs of 3: a wl_keyboard.leave, the window still focused
        # in the tree); typed into once it also has the pointer, it kept it (3 of 3).
        wait_until(lambda: re.search(r"wl_pointer[@#]\d+\.enter\(", self.said()),
                   "sway to give the window the pointer", alive=self.game)
        self.type_keys("12")
        self.type_keys("-k", "Return")
        alert = wait_until(lambda: self.a11y.find(self.a11y.application(APP_ID), "alert"),
                           "the message box", alive=self.game)
        # No window of its own for sway to place, or to give the keyboard to instead.
        self.assertEqual(len(re.findall(r"\.get_toplevel\(", self.said())), 1)
        self.assertIsNone(self.game_node(BOX_TITLE))
        self.assertEqual(alert[0].name, BOX_TITLE)
        # A click where the give-up button is, behind the box.
        give_up = self.a11y.find(self.a11y.application(APP_ID), "push button", "Сдаюсь!")[0]
        button = give_up.queryComponent().getExtents(self.a11y.pyatspi.WINDOW_COORDS)
        node = self.game_node()
        x = node["rect"]["x"] + node["window_rect"]["x"] + button.x + button.width // 2
        y = node["rect"]["y"] + node["window_rect"]["y"] + button.y + button.height // 2
        self.swaymsg("seat", "-", "cursor", "set", str(x), str(y))
        self.swaymsg("seat", "-", "cursor", "press", "button1")
        self.swaymsg("seat", "-", "cursor", "release", "button1")
        self.type_keys("-k", "Return")
        wait_until(lambda: not self.a11y.find(self.a11y.application(APP_ID), "alert"),
                   "Enter to dismiss the box", alive=self.game)
        self.assertEqual(len(self.a11y.find(self.a11y.application(APP_ID), "push button",
                                            "Сдаюсь!")), 1, "the click went through the box")

if __name__ == "__main__":
    run_tests()

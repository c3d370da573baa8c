# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The desktop fixture itself: whichever way a run ends (the game failing to start, an exception,
a stop request, the fixture being killed), it ends quickly and leaves no process behind."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import uuid

from desktop_support.desktop import WAIT_SECONDS, Desktop, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
# The desktop starts in a few seconds; a failure to start the game must not take much longer.
FAILS_WITHIN_SECONDS = 20

# Starts a desktop with its panel (and Orca, when asked), says so, then does what its first
# argument says.
DESKTOP_SCRIPT = """
import sys, time
from desktop_support.desktop import Desktop
from desktop_support.screen_reader import ScreenReader
desktop = Desktop()
desktop.start(sys.argv[2])
if sys.argv[3:] == ["orca"]:
    ScreenReader(desktop).start()
print("up", flush=True)
if sys.argv[1] == "raise":
    raise RuntimeError("a test gone wrong")
time.sleep(60)
"""

# A session whose leader ends at once when told to, while a process it started takes a second
# more and then writes: as dbus-run-session leaves KWin saving its configuration.
STRAGGLING_SESSION = """
import subprocess, sys
subprocess.Popen([sys.executable, "-c", sys.argv[1], sys.argv[2]])
subprocess.run(["sleep", "60"])
"""
STRAGGLER = """
import os, signal, sys, time
def finish(*_):
    time.sleep(1)
    open(sys.argv[1] + ".done", "w").close()
    os._exit(0)
signal.signal(signal.SIGTERM, finish)
open(sys.argv[1] + ".up", "w").close()
while True:
    time.sleep(0.1)
"""


def processes_marked(mark):
    """The processes whose environment carries the mark."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if f"BAC_FIXTURE_MARK={mark}".encode() in environ.read().split(b"\0"):
                    with open(f"/proc/{entry}/comm", encoding="utf-8") as comm:
                        found.append(f"{entry} {comm.read().strip()}")
        except OSError:
            continue
    return found


def is_orca(arguments):
    """Whether a command line is Orca's: run by Python, or renamed by Orca itself."""
    names = [os.path.basename(argument) for argument in arguments]
    return names[0] != b"unshare" and b"orca" in names


def descendants(ancestor):
    """The processes below the given one, by process id, with their command lines."""
    parents, commands = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                parents[int(entry)] = int(stat.read().rsplit(b")", 1)[1].split()[1])
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                commands[int(entry)] = cmdline.read()
        except (OSError, ValueError, IndexError):
            continue
    found = {}
    for pid in parents:
        parent = parents[pid]
        while parent not in (0, 1, ancestor) and parent in parents:
            parent = parents[parent]
        if parent == ancestor:
            found[pid] = commands.get(pid, b"")
    return found


class Fixture(unittest.TestCase):
    def setUp(self):
        self.mark = uuid.uuid4().hex
        self.env = dict(os.environ, BAC_FIXTURE_MARK=self.mark)

    def assert_nothing_left(self):
        deadline = time.monotonic() + 10
        while processes_marked(self.mark) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertEqual(processes_marked(self.mark), [])

    def start_desktop(self, then, *extras):
        errors = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(errors.close)
        process = subprocess.Popen(
            [sys.executable, "-c", DESKTOP_SCRIPT, then, os.environ["BAC_PANEL"], *extras],
            env=self.env, stdout=subprocess.PIPE, stderr=errors, text=True)
        self.addCleanup(process.stdout.close)
        if process.stdout.readline().strip() != "up":
            process.wait(timeout=WAIT_SECONDS)
            errors.seek(0)
            self.fail(f"the desktop did not start: {errors.read()[-4000:]}")
        self.assertNotEqual(processes_marked(self.mark), [])
        return process

    def test_a_game_that_exits_at_once_fails_the_run_within_seconds(self):
        started = time.monotonic()
        done = subprocess.run(
            [sys.executable, os.path.join(HERE, "desktop_test.py")],
            env=dict(self.env, BAC_EXECUTABLE="/bin/true"), capture_output=True, text=True,
            timeout=120, check=False)
        elapsed = time.monotonic() - started
        self.assertNotIn(done.returncode, (0, 77), done.stderr)
        self.assertIn("ended with status 0 while waiting for the game's window", done.stderr)
        self.assertLess(elapsed, FAILS_WITHIN_SECONDS)
        self.assert_nothing_left()

    def test_an_exception_leaves_nothing(self):
        process = self.start_desktop("raise")
        self.assertEqual(process.wait(timeout=30), 1)
        self.assert_nothing_left()

    def test_a_stop_request_leaves_nothing(self):
        process = self.start_desktop("sleep")
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(timeout=30), 128 + signal.SIGTERM)
        self.assert_nothing_left()

    def test_a_killed_fixture_leaves_nothing(self):
        process = self.start_desktop("sleep")
        process.kill()
        process.wait(timeout=30)
        self.assert_nothing_left()

    def test_a_stopped_desktop_has_waited_for_the_whole_session_of_each_process(self):
        with tempfile.TemporaryDirectory() as folder:
            mark = os.path.join(folder, "straggler")
            desktop = Desktop()
            desktop.spawn(sys.executable, "-c", STRAGGLING_SESSION, STRAGGLER, mark)
            wait_until(lambda: os.path.exists(mark + ".up"), "the straggler to start")
            desktop.stop()
            self.assertTrue(os.path.exists(mark + ".done"),
                            "stop() returned while a process of a session it started ran on")

    def test_a_killed_fixture_leaves_no_screen_reader(self):
        process = self.start_desktop("sleep", "orca")
        # Orca may rewrite its own environment and command line (with setproctitle), so it is
        # found by its name among the fixture's descendants.
        started = descendants(process.pid)
        orcas = [pid for pid, command in started.items() if is_orca(command.split(b"\0"))]
        self.assertEqual(len(orcas), 1, started)
        process.kill()
        process.wait(timeout=30)
        self.assert_nothing_left()
        deadline = time.monotonic() + 10
        while os.path.exists(f"/proc/{orcas[0]}") and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertFalse(os.path.exists(f"/proc/{orcas[0]}"), "Orca is still running")


if __name__ == "__main__":
    unittest.main(verbosity=2)

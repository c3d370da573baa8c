# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Orca, Debian's screen reader, on a desktop of the tests' own, with nowhere to speak to: what it
would say is read from its debug log as it writes it.

Orca is started in a process namespace of its own, because `orca --replace` kills every other
Orca of the same user on the machine, a developer's own included. Its log goes to a
pseudo-terminal, which makes it write line by line (to a file it writes in blocks), and a thread
reads it as it comes. It ends with the desktop, like every process the desktop starts."""

import collections
import os
import re
import shutil
import subprocess
import tempfile
import threading

from desktop_support.desktop import START_SECONDS, WAIT_SECONDS, wait_until

# How Orca logs an utterance: "SPEECH OUTPUT: '" and the text, then "'" and the voice it would
# use, on the text's last line; a text of several lines goes on over several lines of the log,
# and so, from Orca 51 on, does the voice.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)")
UTTERANCE_END = re.compile(r"'\s*(\[?\{.*)?$")
# The lines of its log in which Orca says how it takes an event: which window it holds for the
# active one, and what it passes over and why. A test that waits for words in vain shows them.
REASONING = re.compile(r"AXUtilities:|FOCUS MANAGER:|DEFAULT: |Ignoring|active window")
# Of those, the ones it writes each time it asks itself where the focus is, or sets up a script.
ROUTINE = re.compile(r"Locus of focus is |bindings|SayAll")
REASONING_LINES = 80


class NoScreenReader(Exception):
    """Raised when Orca, or the locale it is to speak in, is not installed here; the tests are
    then skipped."""


def compiled_locale(locale, folder):
    """Compiles the locale (such as ru_RU.UTF-8) from the system's locale sources into the folder,
    for LOCPATH, so that no locale needs to be installed system-wide; raises NoScreenReader
    without the sources (Debian's locales package)."""
    name, _, charset = locale.partition(".")
    if shutil.which("localedef") is None or not os.path.exists(f"/usr/share/i18n/locales/{name}"):
        raise NoScreenReader(f"the sources of the {locale} locale are not installed")
    subprocess.run(["localedef", "-i", name, "-f", charset, os.path.join(folder, locale)],
                   capture_output=True, check=True, timeout=START_SECONDS)


def _namespace_command():
    """The command that runs another in a process namespace of its own, ended with it."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=TERM"]
    if os.geteuid() != 0:
        # Without root a process namespace needs a user namespace too.
        command[1:1] = ["--user", "--map-current-user"]
    return command


class ScreenReader:
    def __init__(self, desktop, locale="C.UTF-8"):
        """Orca in that locale (English for its own words, such as role names, by default,
        whatever the test runner's locale); a locale other than C's needs LOCPATH in the
        desktop's environment to name where it is compiled (compiled_locale())."""
        self.desktop = desktop
        self.locale = locale
        self.lines = []  # everything Orca would have said, in order
        self._reasoning = collections.deque(maxlen=REASONING_LINES)
        self._lock = threading.Lock()
        self._settings = tempfile.TemporaryDirectory(prefix="orca-settings-")
        self._follower = None
        self._utterance = None  # the lines of an utterance not yet at its end
        self._voice_depth = 0  # how many of the braces of a voice's settings are still open

    def start(self):
        for program in ("orca", "unshare"):
            if shutil.which(program) is None:
                raise NoScreenReader(f"{program} is not installed")
        # The reader keeps its own end of the terminal open for as long as it reads: a master
        # end with no other end open reads as an error, and would close before Orca opens it.
        master, self._follower = os.openpty()
        env = dict(self.desktop.env)
        # Speech goes nowhere: Orca finds no speech server and still logs every utterance.
        env["SPEECHD_CMD"] = os.path.join(self._settings.name, "no-speech-dispatcher")
        env["SPEECHD_ADDRESS"] = f"unix_socket:{self._settings.name}/no-speech-dispatcher-socket"
        env["LANG"] = env["LC_ALL"] = self.locale
        # Settings of its own: its preferences, home folder and GSettings are the test's, not those
        # of whoever runs it.
        env["HOME"] = self._settings.name
        env["GSETTINGS_BACKEND"] = "memory"
        self.process = self.desktop.spawn(
            *_namespace_command(), "orca", "--replace", "--user-prefs", self._settings.name,
            "--debug-file", os.ttyname(self._follower), env=env)
        threading.Thread(target=self._read, args=(master,), daemon=True).start()
        # Orca greets the user once it listens to the desktop.
        wait_until(lambda: self.lines, "Orca to start", START_SECONDS, alive=self.process)

    def stop(self):
        """Ends Orca, if it runs, and removes its settings."""
        if getattr(self, "process", None) is not None:
            self.desktop.end_process(self.process)
            self.process = None
        if self._follower is not None:
            os.close(self._follower)  # the reader then comes to the end
            self._follower = None
        self._settings.cleanup()

    def _read(self, master):
        pending = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:  # the last writer has gone
                break
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for line in complete:
                # A terminal ends its lines with a carriage return before the line feed.
                self._take(line.decode(errors="replace").rstrip("\r"))
        os.close(master)

    def _take(self, line):
        if REASONING.search(line) and not ROUTINE.search(line):
            with self._lock:
                self._reasoning.append(line.strip())
        if self._voice_depth > 0:
            self._voice_depth += line.count("{") - line.count("}")
            return
        if self._utterance is None:
            found = UTTERANCE.search(line)
            if found is None:
                return
            self._utterance = []
            rest = found.group(1)
        else:
            rest = line.strip()  # the log indents the lines after the first
        end = UTTERANCE_END.search(rest)
        if end is None:
            self._utterance.append(rest)
            return
        self._utterance.append(rest[:end.start()])
        voice = end.group(1) or ""
        self._voice_depth = voice.count("{") - voice.count("}")
        with self._lock:
            self.lines.append("\n".join(self._utterance).strip())
        self._utterance = None

    def mark(self):
        """Where what is said from now on begins."""
        with self._lock:
            return len(self.lines)

    def said_since(self, mark):
        with self._lock:
            return self.lines[mark:]

    def reasoning(self):
        """The last lines of Orca's log that say how it took the events it came to."""
        with self._lock:
            return list(self._reasoning)

    def wait_for(self, mark, pattern, what, timeout=WAIT_SECONDS, form=list):
        """Waits until Orca has said something matching pattern since mark, in the form that
        form gives what was said; returns all it said since then. A timeout tells what it said
        and how it took its last events, which a failed run leaves no other trace of."""
        try:
            wait_until(lambda: any(re.search(pattern, line)
                                   for line in form(self.said_since(mark))),
                       f"Orca to say {what}", timeout, alive=self.process)
        except AssertionError as error:
            taken = "".join(f"\n    {line}" for line in self.reasoning())
            raise AssertionError(f"{error}; Orca said {self.said_since(mark)}; how it took its"
                                 f" last events:{taken}") from None
        return self.said_since(mark)

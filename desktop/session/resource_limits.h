// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <optional>
#include <string>

// Makes sure the process limits (ulimit) leave the game what it needs to start: address space
// (ulimit -v) and open files (ulimit -n). Short of either, the libraries the game starts on fail
// each in its own way, most by ending the process with a signal and a core dump: fontconfig
// crashes when it runs out of memory, Qt aborts when its platform plugin cannot be loaded, GLib
// traps when it has no descriptors left for its event loop.
//
// A soft limit below the need is raised as far as the need, where the hard limit allows. Where it
// does not, the result is one line that says what is short.
std::optional<std::string> ensureResourceLimits();

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <functional>
#include <memory>

class QWidget;

// Runs the program: sets up the toolkit, makes the window with makeWindow, shows it and runs the
// event loop until the window is closed; returns the exit status. Its order, in full:
//
// 1. The termination signals end the program from the first instruction on (handled as a quit
//    once the event loop runs).
//    The process limits are raised as far as the game needs, or the program ends with status 1
//    and one line that says what is short.
// 2. The environment is set: Qt's work area from _NET_WORKAREA, and X11 before Wayland where a
//    GNOME or KDE session offers both. The program changes it no more.
// 3. fontconfig starts loading its configuration on a thread of its own, which reads the
//    environment meanwhile.
// 4. The application object is made, Qt handed the program's name alone (the game takes no
//    arguments, so none can change the window); a display that cannot be reached is told in one
//    line and ends the program with status 1.
// 5. The desktop's names for the program, its icon and Qt's Russian texts are set.
// 6. The font configuration thread is waited for, before the window's first font.
// 7. The window is made, and at once kept fitted to the work area (the window manager works
//    out its frame meanwhile) and watched for its destruction by another client.
// 8. The window is shown, its first paint prepared while the window manager maps it.
int runGame(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& makeWindow);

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
//    once the event loop runs). The process limits are raised as far as the game needs, or the
//    program ends with status 1 and one line that says what is short.
// 2. The environment is set: Qt's work area from _NET_WORKAREA, and X11 before Wayland where a
//    GNOME or KDE session offers both. The program changes it no more.
// 3. The application object is made, Qt handed the program's name alone (the game takes no
//    arguments, so none can change the window); where it cannot be made (no display server, a
//    platform that cannot start), one line says so and the program ends with status 1.
// 4. The desktop's names for the program, its icon and Qt's Russian texts are set, and the
//    windows kept active through another client's short hold of the keyboard.
// 5. The font configuration is loaded, before the window's first font; a wait of more than a
//    few seconds is told on stderr.
// 6. The window is made, and at once kept fitted to the work area (the window manager works
//    out its frame meanwhile) and watched for its destruction by another client.
// 7. The window is shown.
int runGame(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& makeWindow);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

// Ends the event loop, and with it every nested one (a message box's included), when the session
// or a user asks the program to stop with SIGTERM, SIGINT or SIGHUP, so that the program leaves
// through the same door as when its window is closed. Call once, after the application object
// is made.
void quitOnTerminationSignals();

class QWidget;

// Ends the event loop, as closing the window does, when another client destroys the window
// behind the program's back (as `xdotool windowclose` does): the program must not run on without
// a window.
void quitWhenDestroyedFromOutside(QWidget* window);

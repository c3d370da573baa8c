// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QWidget;

// Ends the event loop, as closing the window does, when another client destroys the window
// behind the program's back (as `xdotool windowclose` does): the program must not run on without
// a window.
void quitWhenDestroyedFromOutside(QWidget* window);

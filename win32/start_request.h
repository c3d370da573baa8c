// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <windows.h>

// How the window is first shown for the way the program was asked to start (a shortcut's "Run"
// setting, or STARTUPINFO's wShowWindow): maximized when asked to show maximized, minimized and
// not activated when asked for that, and normally for every other request.
constexpr int startShowCommand(int requested)
{
    switch (requested) {
    case SW_SHOWMAXIMIZED:
    case SW_SHOWMINNOACTIVE:
        return requested;
    default:
        return SW_SHOWNORMAL;
    }
}

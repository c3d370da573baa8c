// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QCoreApplication;

// Keeps the program's windows as active as they are while another client holds the keyboard for
// a moment, as a window manager does while its window switcher is up (openbox's Alt+Tab). X tells
// the focused window that the focus left it when such a grab begins and came back when it ends,
// and Qt takes both for real changes of focus: when the grab lasts past Qt's grace of 100 ms, the
// window is deactivated, activated again as the grab ends and deactivated once more as the focus
// moves on, and a screen reader names it each time it is activated. Only the changes of focus that
// the grab itself reports are passed over; a window that gains or loses the focus meanwhile is
// told. Nothing happens off X11.
void keepActiveThroughKeyboardGrabs(QCoreApplication& application);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QWidget;

// Keeps a top-level window's outer frame, title bar included, equal to the primary screen's work
// area from its first frame on: on Wayland by keeping it maximized (KeepMaximized), elsewhere by
// placing it (WorkAreaFitter). Call it before the window is first shown, and early.
void keepInWorkArea(QWidget* window);

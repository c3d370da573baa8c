// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <windows.h>

// The primary monitor's work area (the screen less the task bar and other docked bars), in
// physical pixels, with the primary monitor's top left corner at (0, 0).
RECT primaryWorkArea();

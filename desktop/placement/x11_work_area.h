// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <optional>

#include <QRect>

// The primary monitor's work area in native pixels: the monitor less what the window manager
// keeps for panels on it. None when the program does not run on X11, and an empty rectangle while
// the work area published reaches past the screen, as one published for its old, larger size does.
//
// The window manager publishes one work area for the whole desktop (_NET_WORKAREA), which a panel
// on another monitor cuts short too; an edge cut only by panels whose struts lie on other monitors
// is given back. Qt's own work area comes from the same property, in logical pixels, which at
// fractional scales cannot say where the edge is to the native pixel.
std::optional<QRect> x11WorkArea();

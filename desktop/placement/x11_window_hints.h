// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>

class QWidget;

// The hints a top-level window gives the window manager, amended for a window that fills the work
// area. Qt writes these hints itself whenever it sees fit; amend them again after every time it
// does.

// The decorations a window's Motif hints ask for. Another client may write them too; those the
// window had when it was made are Qt's.
struct X11Decorations {
    bool given = false; // without them, the window manager's own
    uint32_t decorations = 0;
    bool operator==(const X11Decorations&) const = default;
};
X11Decorations x11Decorations(const QWidget* window);

// Takes the move function out of the window's Motif hints, so that the window manager offers
// neither a title-bar drag nor a Move command for it, and puts back these decorations.
void x11ForbidMove(const QWidget* window, const X11Decorations& decorations);

// Takes every size limit out of the window's size hints (minimum, maximum, steps, aspect), and
// puts back the static gravity that Qt gives the window, so that the window manager can make the
// frame cover any work area to the pixel. With its high-DPI scaling on, Qt itself asks for sizes
// in steps of one logical pixel (two native pixels at a scale of 2, and also at 1.5 and 1.75);
// other clients may write any limits. True when the hints had something to take out.
bool x11AllowEverySize(const QWidget* window);

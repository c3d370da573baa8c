// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <chrono>
#include <optional>

#include <QMargins>
#include <QRect>

class QWidget;

// A top-level window as the X server sees it, in native pixels. Qt's own idea of the geometry
// can lag behind or miss what the window manager did, so fitting works from this.
struct X11Frame {
    QRect outer;      // the frame: title bar and borders included
    QMargins borders; // what the window manager adds around the client area
    // Maximized in one direction only, as mutter and metacity tile a window to half the screen.
    // Such a window refuses to be placed until it is restored.
    bool partlyMaximized = false;
};

// Empty when not on X11, when the window has no native window yet, or when its frame extents
// (which any client may write) are past belief: of another type or length than EWMH gives them,
// or leaving nothing of the screen for the client.
std::optional<X11Frame> x11FrameOf(const QWidget* window);

// Asks the window manager, before the window is first mapped, what frame it will put around it
// (EWMH's _NET_REQUEST_FRAME_EXTENTS). False when not on X11 or without a window manager that
// offers this.
bool x11RequestFrameExtents(const QWidget* window);

// The window manager's answer to that request, waited for at most the given time. Empty without
// an answer in time.
std::optional<QMargins> x11AwaitFrameExtents(const QWidget* window, std::chrono::milliseconds wait);

// Asks the window manager to place the client area at this rectangle.
void x11PlaceClient(const QWidget* window, const QRect& client);

// Asks the window manager to maximize the window both ways, or to take back a maximization in
// either direction.
void x11SetMaximized(const QWidget* window, bool maximized);

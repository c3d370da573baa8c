// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

class QWidget;

// The X connection Qt opened, or null when the program does not run on X11.
xcb_connection_t* x11Connection();

// The X window of a top-level widget, or 0 while it has none.
xcb_window_t x11WindowOf(const QWidget* window);

// The extended window manager hints' atoms on that connection, looked up all at once on the first
// call; null when the program does not run on X11.
xcb_ewmh_connection_t* x11Ewmh();

// The atom of the Motif window manager hints, which EWMH does not name; none off X11.
xcb_atom_t x11MotifHintsAtom();

// Replies from xcb are malloc'ed and freed by the caller.
struct FreeX11Reply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT: xcb's own allocation
};
template <typename Reply> using X11Reply = std::unique_ptr<Reply, FreeX11Reply>;

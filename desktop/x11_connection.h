// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string_view>

#include <xcb/xcb.h>

class QWidget;

// The X connection Qt opened, or null when the program does not run on X11.
xcb_connection_t* x11Connection();

// The X window of a top-level widget, or 0 while it has none.
xcb_window_t x11WindowOf(const QWidget* window);

// An atom by name, looked up once per name and process.
xcb_atom_t x11Atom(std::string_view name);

// Looks up atoms that x11Atom() will be asked for, all in one round trip instead of one each.
void x11InternAtoms(std::initializer_list<std::string_view> names);

// Replies from xcb are malloc'ed and freed by the caller.
struct FreeX11Reply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT: xcb's own allocation
};
template <typename Reply> using X11Reply = std::unique_ptr<Reply, FreeX11Reply>;

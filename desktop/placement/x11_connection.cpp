// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/x11_connection.h"

#include <string_view>

#include <QGuiApplication>
#include <QWidget>

// Gives the placement code its X11 handles, all drawn from Qt's own connection, so the application
// object must exist first. The two atom lookups wait for the server once and keep the outcome, a
// failure included.
xcb_connection_t* x11Connection()
{
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t x11WindowOf(const QWidget* window)
{
    // internalWinId() leaves a window without a native handle as it is, where winId() would create
    // one.
    return static_cast<xcb_window_t>(window->internalWinId());
}

xcb_ewmh_connection_t* x11Ewmh()
{
    xcb_connection_t* const connection = x11Connection();
    // Returning before the statics keeps a call without a connection from fixing the result.
    if (connection == nullptr) {
        return nullptr;
    }
    static xcb_ewmh_connection_t ewmh{};
    static const bool known =
        xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(connection, &ewmh), nullptr) != 0;
    return known ? &ewmh : nullptr;
}

xcb_atom_t x11MotifHintsAtom()
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        return XCB_ATOM_NONE;
    }
    // Asked on every X event the window's watcher sees: looked up once.
    static const xcb_atom_t atom = [connection] {
        constexpr std::string_view name = "_MOTIF_WM_HINTS";
        // The 0 has the server create a missing atom, so none here means a failed request.
        const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return atom;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/x11_connection.h"

#include <map>
#include <string>

#include <QGuiApplication>
#include <QWidget>

xcb_connection_t* x11Connection()
{
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t x11WindowOf(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->internalWinId());
}

xcb_atom_t x11Atom(std::string_view name)
{
    static std::map<std::string, xcb_atom_t, std::less<>> atoms;
    if (const auto known = atoms.find(name); known != atoms.end()) {
        return known->second;
    }
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        return XCB_ATOM_NONE;
    }
    const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    atoms.emplace(name, atom);
    return atom;
}

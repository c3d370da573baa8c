// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/x11_connection.h"

#include <QGuiApplication>
#include <QWidget>

// Hands out the X connection Qt already holds, so nothing here opens or closes one; off X11 the
// null from x11Connection() passes on through x11Ewmh() to its caller.
xcb_connection_t* x11Connection()
{
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t x11WindowOf(const QWidget* window)
{
    // internalWinId() gives 0 for a widget without a native window, where winId() would create
    // one.
    return static_cast<xcb_window_t>(window->internalWinId());
}

xcb_ewmh_connection_t* x11Ewmh()
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        return nullptr;
    }
    // Both statics are filled on the first call that has a connection; a failed lookup is
    // remembered too and not retried.
    static xcb_ewmh_connection_t ewmh{};
    static const bool known =
        xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(connection, &ewmh), nullptr) != 0;
    return known ? &ewmh : nullptr;
}

const xcb_property_notify_event_t* x11PropertyChange(const void* xcbEvent)
{
    const auto* const event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    // The top bit of response_type marks events sent by another client, so it is masked off before
    // comparing.
    return (event->response_type & 0x7fU) == XCB_PROPERTY_NOTIFY
               ? reinterpret_cast<const xcb_property_notify_event_t*>(event)
               : nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/x11_window_events.h"

#include <QCoreApplication>
#include <QWidget>

#include "desktop/placement/x11_connection.h"

// Sorts the X events reaching the application into signals about one window. The watcher is a
// child object of that window, found again by its type, so later callers share the first one's
// filter. It is installed on the application object, which must therefore exist first, and is
// taken off again in the destructor.
X11WindowEvents* X11WindowEvents::of(QWidget* window)
{
    // Direct children only, so that a watcher belonging to a widget nested in this window is not
    // taken for its own.
    auto* const events = window->findChild<X11WindowEvents*>(QString(), Qt::FindDirectChildrenOnly);
    return events != nullptr ? events : new X11WindowEvents(window);
}

X11WindowEvents::X11WindowEvents(QWidget* window)
    : QObject(window)
    , window_(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowEvents::~X11WindowEvents()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11WindowEvents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Asked again at each event, since Qt can give a widget another native window during its life.
    const xcb_window_t id = x11WindowOf(window_);
    if (eventType != "xcb_generic_event_t" || id == 0) {
        return false;
    }
    const auto* const event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client: a window manager's synthetic
    // ConfigureNotify arrives as 150, and 150 & 0x7f is 22, the plain type.
    switch (event->response_type & 0x7fU) {
    case XCB_CONFIGURE_NOTIFY:
        if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id) {
            emit frameMayHaveChanged();
        }
        break;
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == id) {
            emit destroyedFromOutside();
        }
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto* const change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const xcb_ewmh_connection_t* const ewmh = x11Ewmh();
        if (ewmh == nullptr) {
            break;
        }
        if (change->window == id) {
            if (change->atom == ewmh->_NET_FRAME_EXTENTS) {
                emit frameMayHaveChanged();
            } else if (change->atom == x11MotifHintsAtom() ||
                       change->atom == XCB_ATOM_WM_NORMAL_HINTS) {
                emit hintsWritten();
            }
        } else if (change->window == ewmh->screens[0]->root &&
                   change->atom == ewmh->_NET_CLIENT_LIST) {
            emit clientListChanged();
        }
        break;
    }
    default:
        break;
    }
    // Never claims an event, so Qt still handles each one itself.
    return false;
}

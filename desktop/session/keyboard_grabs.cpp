// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/keyboard_grabs.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

namespace {

class KeyboardGrabFilter : public QObject, public QAbstractNativeEventFilter {
public:
    // Owned by the application, and so gone with it; Qt's filter removes itself as it goes.
    explicit KeyboardGrabFilter(QCoreApplication& application)
        : QObject(&application)
    {
        application.installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* const event = static_cast<const xcb_generic_event_t*>(message);
        const unsigned type = event->response_type & 0x7fU;
        if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) {
            return false;
        }
        // FocusOut has FocusIn's layout.
        const unsigned mode = reinterpret_cast<const xcb_focus_in_event_t*>(event)->mode;
        return mode == XCB_NOTIFY_MODE_GRAB || mode == XCB_NOTIFY_MODE_UNGRAB;
    }
};

} // namespace

void keepActiveThroughKeyboardGrabs(QCoreApplication& application)
{
    new KeyboardGrabFilter(application);
}

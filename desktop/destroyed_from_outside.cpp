// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/destroyed_from_outside.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include "desktop/x11_frame.h"

namespace {

// Looks at the application's native events and quits the event loop once isX11DestroyEvent matches
// one to the window. The window owns the watcher, whose destructor unregisters the filter so Qt
// keeps no dangling pointer.
class DestroyWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DestroyWatcher(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestroyWatcher() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    DestroyWatcher(const DestroyWatcher&) = delete;
    DestroyWatcher& operator=(const DestroyWatcher&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // internalWinId() does not create a native window as winId() would; while it is zero,
        // isX11DestroyEvent is not called.
        if (eventType == "xcb_generic_event_t" && window_->internalWinId() != 0 &&
            isX11DestroyEvent(window_, message)) {
            QCoreApplication::quit();
        }
        // False passes the event on to Qt, even after a match.
        return false;
    }

private:
    const QWidget* const window_;
};

} // namespace

void quitWhenDestroyedFromOutside(QWidget* window)
{
    new DestroyWatcher(window);
}

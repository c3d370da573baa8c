// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/deferred_icon.h"

#include <utility>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace {

// Waits for a window's first paint event, then sets the application icon from a zero-delay timer
// and deletes itself. The window owns the watcher, so destroying the window earlier also drops the
// pending timer call.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, QString iconFile)
        : QObject(window)
        , iconFile_(std::move(iconFile))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed before the timer is queued, so a second paint cannot queue another icon
            // load.
            watched->removeEventFilter(this);
            // Queued, so the paint under way reaches the screen first.
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(QIcon(iconFile_));
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QString iconFile_;
};

} // namespace

void setApplicationIconAfterFirstPaint(QWidget* window, const QString& iconFile)
{
    new FirstPaintWatcher(window, iconFile);
}

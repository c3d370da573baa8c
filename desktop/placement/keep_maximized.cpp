// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/keep_maximized.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

KeepMaximized::KeepMaximized(QWidget* window)
    : QObject(window)
    , window_(window)
{
    // One look after a burst of changes, once the events at hand are handled.
    checkSoon_.setSingleShot(true);
    checkSoon_.setInterval(0);
    connect(&checkSoon_, &QTimer::timeout, this, &KeepMaximized::check);
    connect(&rounds_, &RequestRounds::lookAgain, &checkSoon_, qOverload<>(&QTimer::start));

    window_->winId(); // the native window, not yet shown
    window_->setWindowState(Qt::WindowMaximized);
    window_->installEventFilter(this);
    window_->windowHandle()->installEventFilter(this);
    // A new output is a new situation: a compositor that refused before is asked again.
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &checkSoon_,
            qOverload<>(&QTimer::start));
}

bool KeepMaximized::eventFilter(QObject* watched, QEvent* event)
{
    const bool exposed = watched == window_->windowHandle() && event->type() == QEvent::Expose;
    const bool changed =
        watched == window_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange);
    if (exposed || changed) {
        checkSoon_.start();
    }
    return QObject::eventFilter(watched, event);
}

void KeepMaximized::check()
{
    // Until the compositor has shown the window, its state is the compositor's work in progress.
    if (!window_->isVisible() || window_->isMinimized() || !window_->windowHandle()->isExposed()) {
        return;
    }
    if (window_->isMaximized()) {
        // The window takes the state it asks for at once; only a new frame is the compositor's
        // answer. A compositor that answers with another state (sway tiles the window) and the
        // same frame each time has not changed anything, and the round goes on.
        if (window_->frameGeometry() != askedFrom_) {
            rounds_.settle();
        }
    } else if (rounds_.spendRequest({window_->frameGeometry(),
                                     QGuiApplication::primaryScreen()->availableGeometry(),
                                     window_->windowState()})) {
        askedFrom_ = window_->frameGeometry();
        window_->setWindowState(Qt::WindowMaximized);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/destroyed_from_outside.h"

#include <QCoreApplication>

#include "desktop/placement/x11_window_events.h"

// Ties the window's shared X event watcher to the application's quit(), so the application object
// must exist before this is called.
void quitWhenDestroyedFromOutside(QWidget* window)
{
    QObject::connect(X11WindowEvents::of(window), &X11WindowEvents::destroyedFromOutside,
                     QCoreApplication::instance(), &QCoreApplication::quit);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/keep_in_work_area.h"

#include <QGuiApplication>

#include "desktop/placement/keep_maximized.h"
#include "desktop/placement/work_area_fitter.h"

// Picks the keeper by Qt's platform name; the window, as its QObject parent, deletes it.
void keepInWorkArea(QWidget* window)
{
    // A prefix match, so that "wayland-egl" counts too.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        new KeepMaximized(window);
    } else {
        new WorkAreaFitter(window);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/startup.h"

#include <cstdio>

#include <QApplication>
#include <QWidget>

#include "desktop/placement/keep_in_work_area.h"
#include "desktop/session/application_icon.h"
#include "desktop/session/destroyed_from_outside.h"
#include "desktop/session/display_failure_watch.h"
#include "desktop/session/font_configuration.h"
#include "desktop/session/keyboard_grabs.h"
#include "desktop/session/platform_choice.h"
#include "desktop/session/resource_limits.h"
#include "desktop/session/termination_signals.h"
#include "desktop/session/toolkit_logging.h"
#include "desktop/session/toolkit_translations.h"

int runGame(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& makeWindow)
{
    handleTerminationSignals();
    if (const std::optional<std::string> shortOf = ensureResourceLimits()) {
        std::fprintf(stderr, "%s\n", shortOf->c_str());
        return 1;
    }

    // Without this, Qt on X11 takes a whole monitor for the work area when there are several.
    if (!qEnvironmentVariableIsSet("QT_RELY_ON_NET_WORKAREA_ATOM")) {
        qputenv("QT_RELY_ON_NET_WORKAREA_ATOM", "1");
    }
    choosePlatform();
    quietAccessibilityBridge();

    int qtArgc = argc > 0 ? 1 : 0;
    DisplayFailureWatch displayFailureWatch;
    QApplication application(qtArgc, argv);
    displayFailureWatch.end();

    // One name on the desktop: the desktop entry's, which is also the windows' X11 class and
    // their Wayland application id, so that a dock shows the running game under its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral(BAC_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral(BAC_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    installToolkitTranslations(application);
    quitOnTerminationSignals();
    keepActiveThroughKeyboardGrabs(application);

    loadFontConfiguration();

    const std::unique_ptr<QWidget> window = makeWindow();
    keepInWorkArea(window.get());
    quitWhenDestroyedFromOutside(window.get());

    window->show();
    return QApplication::exec();
}

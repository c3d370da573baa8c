// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/startup.h"

#include <cstdio>

#include <QApplication>
#include <QWidget>

#include "desktop/application_icon.h"
#include "desktop/destroyed_from_outside.h"
#include "desktop/display_failure_watch.h"
#include "desktop/first_frame.h"
#include "desktop/font_configuration.h"
#include "desktop/platform_choice.h"
#include "desktop/resource_limits.h"
#include "desktop/termination_signals.h"
#include "desktop/toolkit_translations.h"
#include "desktop/work_area_fitter.h"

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

    FontConfigurationLoader fontConfiguration;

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

    fontConfiguration.wait();

    const std::unique_ptr<QWidget> window = makeWindow();
    new WorkAreaFitter(window.get());
    quitWhenDestroyedFromOutside(window.get());

    showPreparingFirstPaint(window.get());
    return QApplication::exec();
}

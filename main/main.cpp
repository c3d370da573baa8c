// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QApplication>

#include "desktop/application_icon.h"
#include "desktop/display_failure_watch.h"
#include "desktop/first_frame.h"
#include "desktop/font_configuration.h"
#include "desktop/termination_signals.h"
#include "desktop/destroyed_from_outside.h"
#include "window/tform1.h"
#include "desktop/toolkit_translations.h"

int main(int argc, char* argv[])
{
    handleTerminationSignals();
    // The game takes no command-line arguments: Qt is handed the program's name alone, so that
    // options such as -reverse or -qwindowgeometry cannot change the window.
    int qtArgc = argc > 0 ? 1 : 0;
    // Without this, Qt on X11 takes a whole monitor for the work area when there are several.
    if (!qEnvironmentVariableIsSet("QT_RELY_ON_NET_WORKAREA_ATOM")) {
        qputenv("QT_RELY_ON_NET_WORKAREA_ATOM", "1");
    }
    // After the last change to the environment, before Qt starts: fontconfig reads its
    // configuration on another thread while Qt connects to the display.
    FontConfigurationLoader fontConfiguration;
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
    TForm1 Form1;
    quitWhenDestroyedFromOutside(&Form1);
    showPreparingFirstPaint(&Form1);
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// A floor for the start-up comparison: an empty Qt 6 window the size of the work area.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    int qtArgc = argc > 0 ? 1 : 0;
    const QApplication application(qtArgc, argv);
    QWidget window;
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// Chooses the platform as the game does, prints the platforms the game's display failure watch
// then takes Qt to try, in order, then starts Qt as the game does and prints the platform Qt
// took.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>

#include "desktop/session/platform_choice.h"

int main(int argc, char* argv[])
{
    choosePlatform();
    std::string tried;
    for (const std::string& platform : platformsQtTries()) {
        tried += platform + ' ';
    }
    std::printf("tried: %s\n", tried.c_str());
    std::fflush(stdout);
    const QGuiApplication application(argc, argv);
    std::printf("taken: %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    // Out without tearing Qt down: Qt 6.4's Wayland platform leaves some of libwayland-client's
    // allocations behind at exit, which the sanitizer build's leak check would report.
    std::_Exit(0);
}

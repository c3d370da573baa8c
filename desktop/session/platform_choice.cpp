// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/platform_choice.h"

#include <algorithm>

#include <QByteArray>
#include <QtGlobal>

namespace {

// XDG_CURRENT_DESKTOP is a colon-separated list of names, most specific first.
bool desktopIsGnomeOrKde()
{
    const std::string desktops = ':' + qgetenv("XDG_CURRENT_DESKTOP").toStdString() + ':';
    return desktops.find(":GNOME:") != std::string::npos ||
           desktops.find(":KDE:") != std::string::npos;
}

} // namespace

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        desktopIsGnomeOrKde() && platformsQtTries().front() == "wayland") {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

std::vector<std::string> platformsQtTries()
{
    std::vector<std::string> platforms;
    const std::string requested = qgetenv("QT_QPA_PLATFORM").toStdString();
    if (!requested.empty()) {
        for (size_t start = 0; start <= requested.size();) {
            const size_t end = std::min(requested.find(';', start), requested.size());
            const std::string entry = requested.substr(start, end - start);
            platforms.push_back(entry.substr(0, entry.find(':'))); // options follow a colon
            start = end + 1;
        }
        return platforms;
    }
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        platforms.emplace_back("wayland");
    }
    platforms.emplace_back("xcb");
    return platforms;
}

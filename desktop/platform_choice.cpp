// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/platform_choice.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Works out from the environment which Qt platforms are tried, and may change that order by
// writing QT_QPA_PLATFORM. The write counts only before the application object is made, and later
// calls to platformsQtTries() read it back. An unset variable and an empty one are treated alike.
std::string environment(const char* name)
{
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

// XDG_CURRENT_DESKTOP is a colon-separated list of names, most specific first.
bool desktopIsGnomeOrKde()
{
    // The added colons make whole names match at either end: "ubuntu:GNOME" becomes
    // ":ubuntu:GNOME:", while "GNOME-Classic" alone does not match.
    const std::string desktops = ':' + environment("XDG_CURRENT_DESKTOP") + ':';
    return desktops.find(":GNOME:") != std::string::npos ||
           desktops.find(":KDE:") != std::string::npos;
}

} // namespace

void choosePlatform()
{
    if (environment("QT_QPA_PLATFORM").empty() && !environment("DISPLAY").empty() &&
        desktopIsGnomeOrKde() && platformsQtTries().front() == "wayland") {
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
    }
}

std::vector<std::string> platformsQtTries()
{
    std::vector<std::string> platforms;
    const std::string requested = environment("QT_QPA_PLATFORM");
    if (!requested.empty()) {
        // For "xcb;wayland" the entries end at 3 and 11, and start = 12 ends the loop. A trailing
        // semicolon yields a last, empty entry.
        for (size_t start = 0; start <= requested.size();) {
            const size_t end = std::min(requested.find(';', start), requested.size());
            const std::string entry = requested.substr(start, end - start);
            platforms.push_back(entry.substr(0, entry.find(':'))); // options follow a colon
            start = end + 1;
        }
        return platforms;
    }
    if (environment("XDG_SESSION_TYPE") == "wayland" || !environment("WAYLAND_DISPLAY").empty()) {
        platforms.emplace_back("wayland");
    }
    platforms.emplace_back("xcb");
    return platforms;
}

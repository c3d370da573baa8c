// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/font_configuration.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace {

// A configuration read from local files, with the caches built, loads in 3 to 6 ms on Debian 12
// and 13.
constexpr std::chrono::seconds kPatience(3);

void sayWhatTheGameWaitsFor()
{
    const char* const file = std::getenv("FONTCONFIG_FILE");
    std::fprintf(stderr,
                 "bulls-and-cows is still waiting for fontconfig to read the font configuration "
                 "(%s%s%s) and the font caches.\n",
                 file != nullptr ? "FONTCONFIG_FILE \"" : "the system's, in /etc/fonts",
                 file != nullptr ? file : "", file != nullptr ? "\"" : "");
}

} // namespace

void loadFontConfiguration()
{
    // Loaded on a thread of its own only so that this one can speak while it waits. FcInit makes
    // the configuration fontconfig's current one, which Qt then takes as it is; a failure is left
    // for Qt to meet again and handle as it would.
    std::mutex lock;
    std::condition_variable loadedChanged;
    bool loaded = false;
    std::jthread loader;
    try {
        loader = std::jthread([&] {
            FcInit();
            const std::scoped_lock guard(lock);
            loaded = true;
            loadedChanged.notify_all();
        });
    } catch (const std::system_error&) {
        // No thread to be had (a process limit, say): loaded here, without a word.
        FcInit();
        return;
    }
    std::unique_lock guard(lock);
    const auto isLoaded = [&loaded] {
        return loaded;
    };
    if (!loadedChanged.wait_for(guard, kPatience, isLoaded)) {
        sayWhatTheGameWaitsFor();
        loadedChanged.wait(guard, isLoaded);
    }
}

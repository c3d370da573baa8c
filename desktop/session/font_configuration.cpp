// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/font_configuration.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fontconfig/fontconfig.h>

namespace {

// A configuration read from local files, with the caches built, loads in well under a second.
constexpr std::chrono::seconds kPatience(3);

} // namespace

FontConfigurationLoader::FontConfigurationLoader()
{
    if (std::getenv("DESKTOP_STARTUP_ID") == nullptr) {
        start();
    }
}

void FontConfigurationLoader::start()
{
    // Makes the configuration fontconfig's current one, which everything after takes as is; a
    // failure is left for Qt to meet again and handle as it would.
    try {
        thread_ = std::jthread([this] {
            FcInit();
            const std::lock_guard guard(lock_);
            loaded_ = true;
            loadedChanged_.notify_all();
        });
    } catch (const std::system_error&) {
        // No thread to be had (a process limit, say): Qt loads it on its first font.
    }
}

void FontConfigurationLoader::wait()
{
    if (!thread_.joinable()) {
        start();
    }
    if (!thread_.joinable()) {
        return;
    }
    std::unique_lock guard(lock_);
    const auto isLoaded = [this] {
        return loaded_;
    };
    if (!loadedChanged_.wait_for(guard, kPatience, isLoaded)) {
        const char* const file = std::getenv("FONTCONFIG_FILE");
        std::fprintf(stderr,
                     "bulls-and-cows is still waiting for fontconfig to read the font "
                     "configuration (%s%s%s) and the font caches.\n",
                     file != nullptr ? "FONTCONFIG_FILE \"" : "the system's, in /etc/fonts",
                     file != nullptr ? file : "", file != nullptr ? "\"" : "");
        loadedChanged_.wait(guard, isLoaded);
    }
    guard.unlock();
    thread_.join();
}

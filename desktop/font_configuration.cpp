// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/font_configuration.h"

#include <cstdlib>
#include <system_error>

#include <fontconfig/fontconfig.h>

FontConfigurationLoader::FontConfigurationLoader()
{
    // Without the thread, Qt loads the configuration itself, as it always has.
    if (std::getenv("DESKTOP_STARTUP_ID") == nullptr) {
        // Makes the configuration fontconfig's current one, which everything after takes as is;
        // a failure is left for Qt to meet again and handle as it would.
        try {
            thread_ = std::jthread([] { FcInit(); });
        } catch (const std::system_error&) {
            // No thread to be had (a process limit, say): Qt loads it, as above.
        }
    }
}

void FontConfigurationLoader::wait()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}

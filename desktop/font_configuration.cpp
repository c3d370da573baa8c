// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/font_configuration.h"

#include <cstdlib>

#include <fontconfig/fontconfig.h>

namespace {

void* loadFontConfiguration(void* /*unused*/)
{
    // Makes the configuration fontconfig's current one, which everything after takes as is;
    // a failure is left for Qt to meet again and handle as it would.
    FcInit();
    return nullptr;
}

} // namespace

FontConfigurationLoader::FontConfigurationLoader()
    // Without the thread, Qt loads the configuration itself, as it always has.
    : running_(std::getenv("DESKTOP_STARTUP_ID") == nullptr &&
               pthread_create(&thread_, nullptr, loadFontConfiguration, nullptr) == 0)
{
}

FontConfigurationLoader::~FontConfigurationLoader()
{
    wait();
}

void FontConfigurationLoader::wait()
{
    if (running_) {
        pthread_join(thread_, nullptr);
        running_ = false;
    }
}

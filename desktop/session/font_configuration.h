// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Loads the system's font configuration (fontconfig's, the one Qt's font database uses) on a
// thread of its own, from construction until wait().
//
// The first font a window uses waits for fontconfig to read its configuration files and font
// caches, the larger part of that font's cost (docs/performance.md has the figures). Made at the
// start, the loader does that on another processor while Qt connects to the display; Qt's own
// start of fontconfig then finds the configuration loaded. The configuration is the one Qt would
// load: the same files, the same environment.
//
// fontconfig reads the environment as it loads, and glibc's getenv is not safe against a change
// made meanwhile: make the loader after the program's own changes. Qt's own start on X11 takes
// DESKTOP_STARTUP_ID out of the environment; when that is set, the loading starts in wait().
class FontConfigurationLoader {
public:
    FontConfigurationLoader();

    // Returns once the configuration is loaded. Call it before the first use of a font, so that
    // the two threads do not load it twice. Reading it may block for good (a configuration on a
    // hung network share, or a named pipe): after a few seconds the player is told on stderr
    // what the game waits for, and it goes on waiting, as a first build of the font cache can
    // take that long.
    void wait();

private:
    void start();

    std::mutex lock_;
    std::condition_variable loadedChanged_;
    bool loaded_ = false;
    std::jthread thread_; // joined on destruction too, and so last of the members
};

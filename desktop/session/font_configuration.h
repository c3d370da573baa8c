// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

// Loads the system's font configuration (fontconfig's, the one Qt's font database uses) ahead of
// the window's first font, and tells the player on stderr what the game waits for when that takes
// more than a few seconds. Reading it may block for good (a configuration on a hung network
// share, or a named pipe), where Qt's own first font would wait without a word; the game goes on
// waiting after the line, as a first build of the font caches can take that long.
//
// Call it once the application object is made and before the first font: fontconfig reads the
// environment as it loads, and Qt's X11 start takes DESKTOP_STARTUP_ID out of it.
void loadFontConfiguration();

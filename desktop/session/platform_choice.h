// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <string>
#include <vector>

// In a Wayland session of GNOME or KDE that also offers an X server (Xwayland, named in
// DISPLAY), where the player has not named a platform (QT_QPA_PLATFORM), asks Qt for X11 first
// and Wayland after it. Only on X11 can the window place itself on the work area and the message
// box centre itself on the screen, and under GNOME only there does the desktop draw the title
// bars (seen with mutter 43). Elsewhere (Weston, whose X11 window manager tells a window neither
// its frame nor the work area) Qt's own choice stands; docs/platforms.md has what each compositor
// does with either.
void choosePlatform();

// The platforms Qt tries, in its order, by their plugins' names: those QT_QPA_PLATFORM names,
// or else Wayland first wherever a Wayland session or display is named, and then X11.
std::vector<std::string> platformsQtTries();

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <optional>
#include <string>

// Tells, before the application object is made, whether a display server the toolkit would try
// can be reached: the X server in DISPLAY, or the Wayland compositor in WAYLAND_DISPLAY where Qt
// tries Wayland first. Without one the toolkit would abort with a core dump; this gives a line
// for the player instead. Platforms other than those two (offscreen, VNC, …) are taken on trust.
// Empty when a display can be reached.
std::optional<std::string> unreachableDisplayMessage();

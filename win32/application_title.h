// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <string>
#include <string_view>

// The program's title, which its message boxes bear and the task bar shows: the executable's file
// name without its folder, cut at its first full stop, every character after the first in lower
// case (MyGame.Test.exe gives Mygame).
std::wstring applicationTitle(std::wstring_view executablePath);

// The title of the running executable.
std::wstring applicationTitle();

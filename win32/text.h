// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// The rules speak UTF-8; Windows' W functions speak UTF-16. Text that is not valid in the one is
// carried over with U+FFFD for what cannot be read.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// A window's text: an edit box's contents, a label's or a button's caption.
std::wstring windowText(HWND window);

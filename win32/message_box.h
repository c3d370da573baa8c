// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <string_view>

#include <windows.h>

// Shows the text in a modal box with a single OK button and waits until the player dismisses it
// with Enter, Escape, the button or the box's close button. The box bears the application's
// title and no icon, stands centred on the primary screen and wraps its text at half the
// screen's width; a carriage return starts a new line. The owner takes no input meanwhile.
void showMessage(HWND owner, std::wstring_view text);

// The window class of the box: the system's dialog class.
inline constexpr wchar_t kMessageBoxClass[] = L"#32770";

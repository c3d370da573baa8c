// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <string_view>

#include <windows.h>

// Tells a screen reader what the window has just come to show, as a UI Automation notification
// raised on the control that shows it: screen readers do not speak a label's new text, or a
// button's new caption, by themselves. Where the system has no such notification (before
// Windows 10 1709; Wine 8.0, whose uiautomationcore lacks it, unlike Wine 10.0's), this does
// nothing, and the controls' own name-change events are all a screen reader gets.
void announce(HWND control, std::wstring_view text);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include <windows.h>

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// Arial at a size in points, for a screen of the given pixels per inch.
UniqueFont arialFont(int pointSize, int dpi, bool bold = false);

// The message boxes' font, as the system sets it, for the given pixels per inch.
UniqueFont messageFont(int dpi);

// A font's line height in pixels: ascent and descent, internal leading included.
int lineHeight(HFONT font);

// The size text takes in a font, each carriage return starting a new line, as a label draws it;
// no wider than maxWidth, wrapping at words, when maxWidth is above 0. An empty text takes one
// line's height.
SIZE textSize(HFONT font, std::wstring_view text, int maxWidth = 0);

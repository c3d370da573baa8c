// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QString>

// The carriage return, character 13, with which the game's texts start a new line: the history
// before each of its entries and the win message between its two lines. It is also the
// character Enter types.
inline constexpr QChar kCarriageReturn{13};

// The text as the player sees it, each carriage return a line break.
inline QString withLineBreaks(QString text)
{
    return text.replace(kCarriageReturn, QLatin1Char('\n'));
}

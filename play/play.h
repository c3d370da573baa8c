// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// What both windows, Qt's and Windows' own, show the same way beyond the rules: the lines the
// history gains, the win message, and how far the history's font shrinks. Plain standard C++;
// every text is UTF-8 and starts a new line at each carriage return.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace play {

inline constexpr char kCarriageReturn = '\r';

// Below this the history's font shrinks no further; the rest of the history is left below the
// window's lower edge.
inline constexpr int kSmallestHistoryPointSize = 1;

// The history line of an accepted guess: the guess as typed, " - " and its verdict.
std::string guessLine(std::string_view typed, int32_t bulls, int32_t cows);

// The history line that gives the secret away.
std::string answerLine(int32_t secret);

// The message of a win, on two lines.
std::string winMessage(int32_t attempts);

// Lowers the history's point size one point at a time for as long as the history overflows,
// asking afresh before every step, and gives the size it ends at. overflows() tells whether the
// history at the current size reaches below the window; setPointSize(n) applies size n.
template <typename Overflows, typename SetPointSize>
int shrinkToFit(int pointSize, Overflows overflows, SetPointSize setPointSize)
{
    while (pointSize > kSmallestHistoryPointSize && overflows()) {
        --pointSize;
        setPointSize(pointSize);
    }
    return pointSize;
}

} // namespace play

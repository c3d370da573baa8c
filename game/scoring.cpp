// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <algorithm>

#include "game/game.h"

namespace game {

namespace {

// The places both counters compare: DigitCount of them, but never past the end of a text, so a
// number shorter than DigitCount simply has fewer places to score.
size_t comparedPlaces(const std::string& text)
{
    return std::min(text.size(), static_cast<size_t>(std::max(GameState.DigitCount, 0)));
}

} // namespace

int32_t CountBulls(int32_t secret, int32_t guess)
{
    const std::string secretText = std::to_string(secret);
    const std::string guessText = std::to_string(guess);
    const size_t places = std::min(comparedPlaces(secretText), comparedPlaces(guessText));

    int32_t bulls = 0;
    for (size_t i = 0; i < places; ++i) {
        if (secretText[i] == guessText[i]) {
            ++bulls;
        }
    }
    return bulls;
}

int32_t CountMatches(int32_t secret, int32_t guess)
{
    const std::string guessText = std::to_string(guess);
    const std::string secretText = std::to_string(secret);
    const size_t places = comparedPlaces(guessText);

    int32_t matches = 0;
    for (size_t i = 0; i < places; ++i) {
        if (secretText.find(guessText[i]) != std::string::npos) {
            ++matches;
        }
    }
    return matches;
}

} // namespace game

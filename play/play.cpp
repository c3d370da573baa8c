// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "play/play.h"

#include "game/game.h"

namespace play {

// Builds the texts both windows show from values passed in, keeping no state; the verdict's
// wording comes from game::VerdictText().
std::string guessLine(std::string_view typed, int32_t bulls, int32_t cows)
{
    return std::string(typed).append(" - ").append(game::VerdictText(bulls, cows));
}

std::string answerLine(int32_t secret)
{
    return "Ответ - число " + std::to_string(secret);
}

std::string winMessage(int32_t attempts)
{
    // Starts from a std::string because adding a char to a bare literal would move a pointer.
    return std::string("Вы отгадали число!") + kCarriageReturn +
           "Количество попыток: " + std::to_string(attempts);
}

} // namespace play

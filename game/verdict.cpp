// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <array>
#include <string_view>
#include <utility>

#include "game/game.h"

namespace game {

namespace {

// The words for 1 to 4 bulls and cows; each bulls piece ends in the ", " before the cows.
constexpr std::array<std::string_view, 5> kBullsPieces = {"", "1 бык, ", "2 быка, ", "3 быка, ",
                                                          "4 быка, "};
constexpr std::array<std::string_view, 5> kCowsPieces = {"", "1 корова", "2 коровы", "3 коровы",
                                                         "4 коровы"};

// The piece for a count, empty for one outside the table.
std::string_view pieceFor(const std::array<std::string_view, 5>& pieces, int32_t count)
{
    return count >= 0 && std::cmp_less(count, pieces.size()) ? pieces[static_cast<size_t>(count)]
                                                             : std::string_view();
}

} // namespace

std::string VerdictText(int32_t bulls, int32_t cows)
{
    std::string bullsPiece(pieceFor(kBullsPieces, bulls));
    if (cows == 0 && bullsPiece.size() >= 2) {
        // Nothing follows the bulls: drop their ", " (two ASCII bytes, two characters).
        bullsPiece.resize(bullsPiece.size() - 2);
    }
    const std::string_view cowsPiece = pieceFor(kCowsPieces, cows);
    if (bulls == 0 && cows == 0) {
        bullsPiece = "ничего подобного!";
    }
    return bullsPiece.append(cowsPiece);
}

} // namespace game

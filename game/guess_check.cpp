// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <algorithm>

#include "game/game.h"

namespace game {

namespace {

GuessCheck refuse(std::string_view message)
{
    return {.accepted = false, .message = std::string(message), .value = 0};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

GuessCheck CheckGuess(std::string_view text)
{
    // Every byte of a non-ASCII character, and every byte of invalid UTF-8, lies outside '0'-'9',
    // so a text that passes this rule is pure ASCII and its length in bytes is its length in
    // characters.
    if (!std::ranges::all_of(text, isDigit)) {
        return refuse("Вы должны ввести ЧИСЛО без каких бы то ни было других знаков!");
    }
    if (text.size() < 4) {
        return refuse("Число должно быть четырехзначным!");
    }
    if (text.size() == 4) {
        if (text[0] == '0') {
            return refuse("Число не должно начинаться с нуля!");
        }
        for (size_t i = 0; i < 4; ++i) {
            for (size_t j = i + 1; j < 4; ++j) {
                if (text[i] == text[j]) {
                    return refuse("В числе не должно быть повторяющихся цифр!");
                }
            }
        }
    }
    if (text.size() > 4) {
        return refuse("Число должно быть четырехзначным!");
    }

    int32_t value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return {.accepted = true, .message = {}, .value = value};
}

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The numbers a game can draw, worked out by digit arithmetic, apart from the rules' own code:
// four digits, all different, the first not 0.
constexpr bool isPossibleSecret(int32_t n)
{
    if (n < 1023 || n > 9876) {
        return false;
    }
    const std::array digits{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    for (size_t i = 0; i < digits.size(); ++i) {
        for (size_t j = i + 1; j < digits.size(); ++j) {
            if (digits[i] == digits[j]) {
                return false;
            }
        }
    }
    return true;
}

// All 4536 of them, in increasing order.
inline std::vector<int32_t> allPossibleSecrets()
{
    std::vector<int32_t> secrets;
    for (int32_t n = 1023; n <= 9876; ++n) {
        if (isPossibleSecret(n)) {
            secrets.push_back(n);
        }
    }
    return secrets;
}

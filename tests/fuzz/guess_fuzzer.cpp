// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// Feeds arbitrary bytes through the guess path a player's typing takes: the check, and for an
// accepted guess the scoring and the verdict against a secret taken from the same input. Every
// result must equal what a second model of the rules, written apart from the game's own code,
// expects; any difference aborts. The first two bytes pick the secret, the rest is the text.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "refusals.h"
#include "secrets.h"
#include "verdicts.h"

namespace {

void require(bool promise)
{
    if (!promise) {
        std::abort();
    }
}

bool isAsciiDigit(char c)
{
    return std::string_view("0123456789").find(c) != std::string_view::npos;
}

bool repeatsACharacter(std::string_view text)
{
    std::string sorted(text);
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) != sorted.end();
}

// The refusal rules as a table, tried in order; the first that applies gives the message.
struct Rule {
    std::function<bool(std::string_view)> applies;
    const std::string& message;
};
const std::array<Rule, 5> kRules = {
    Rule{[](std::string_view t) { return !std::ranges::all_of(t, isAsciiDigit); }, kNotANumber},
    Rule{[](std::string_view t) { return t.size() < 4; }, kNotFourDigits},
    Rule{[](std::string_view t) { return t.size() == 4 && t.front() == '0'; }, kLeadingZero},
    Rule{[](std::string_view t) { return t.size() == 4 && repeatsACharacter(t); }, kRepeatedDigit},
    Rule{[](std::string_view t) { return t.size() > 4; }, kNotFourDigits},
};

game::GuessCheck expectedCheck(std::string_view text)
{
    for (const Rule& rule : kRules) {
        if (rule.applies(text)) {
            return {.accepted = false, .message = rule.message, .value = 0};
        }
    }
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return {.accepted = true, .message = {}, .value = value};
}

std::array<int32_t, 4> digitsOf(int32_t n)
{
    return {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
}

void checkScoring(int32_t secret, int32_t guess)
{
    const std::array<int32_t, 4> s = digitsOf(secret);
    const std::array<int32_t, 4> g = digitsOf(guess);
    int32_t bulls = 0;
    int32_t cows = 0;
    for (size_t i = 0; i < 4; ++i) {
        for (size_t j = 0; j < 4; ++j) {
            if (s[i] == g[j]) {
                ++(i == j ? bulls : cows);
            }
        }
    }
    require(game::CountBulls(secret, guess) == bulls);
    require(game::CountMatches(secret, guess) == bulls + cows);
    require(game::VerdictText(bulls, cows) == kReachableVerdicts.at({bulls, cows}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int32_t> secrets = allPossibleSecrets();
    if (size < 2) {
        return 0;
    }
    game::GameState.DigitCount = 4;
    const int32_t secret = secrets[(size_t{data[0]} << 8U | data[1]) % secrets.size()];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const game::GuessCheck check = game::CheckGuess(text);
    const game::GuessCheck expected = expectedCheck(text);
    require(check.accepted == expected.accepted);
    require(check.message == expected.message);
    require(check.value == expected.value);
    if (check.accepted) {
        checkScoring(secret, check.value);
    }

    // The counters take any numbers without reading out of bounds.
    if (size >= 10) {
        int32_t a = 0;
        int32_t b = 0;
        for (size_t i = 0; i < 4; ++i) {
            a = static_cast<int32_t>(static_cast<uint32_t>(a) << 8U | data[2 + i]);
            b = static_cast<int32_t>(static_cast<uint32_t>(b) << 8U | data[6 + i]);
        }
        const int32_t bulls = game::CountBulls(a, b);
        const int32_t matches = game::CountMatches(a, b);
        require(bulls >= 0 && bulls <= 4 && matches >= 0 && matches <= 4);
    }
    return 0;
}

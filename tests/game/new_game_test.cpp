// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "secrets.h"

namespace {

constexpr int kGames = 300'000;
constexpr int kSecrets = 9 * 9 * 8 * 7;

// Upper critical value of the chi-square distribution at a false-alarm rate of one in a million
// (Wilson-Hilferty; z is the normal quantile for 1e-6).
double chiSquareCritical(int degreesOfFreedom)
{
    constexpr double z = 4.7534;
    const double k = degreesOfFreedom;
    return k * std::pow(1.0 - 2.0 / (9.0 * k) + z * std::sqrt(2.0 / (9.0 * k)), 3.0);
}

// Plays many games back to back, as fast as the machine allows, so that successive seeds are
// clock readings only nanoseconds apart.
class NewGameDraws : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        secrets_.reserve(kGames);
        for (int i = 0; i < kGames; ++i) {
            game::GameState.Attempts = 17;
            game::GameState.DigitCount = 9;
            game::GameState.Secret = -1;
            game::NewGame();
            resets_ok_ &= game::GameState.Attempts == 0 && game::GameState.DigitCount == 4;
            secrets_.push_back(game::GameState.Secret);
        }
    }

    static inline std::vector<int32_t> secrets_;
    static inline bool resets_ok_ = true;
};

TEST_F(NewGameDraws, ResetsAttemptsAndDigitCountEveryTime)
{
    EXPECT_TRUE(resets_ok_);
}

TEST_F(NewGameDraws, OnlyValidSecretsWithZeroInEveryLaterPlace)
{
    std::array<bool, 4> zeroAt{};
    for (const int32_t secret : secrets_) {
        ASSERT_TRUE(isPossibleSecret(secret)) << secret;
        zeroAt[1] = zeroAt[1] || secret / 100 % 10 == 0;
        zeroAt[2] = zeroAt[2] || secret / 10 % 10 == 0;
        zeroAt[3] = zeroAt[3] || secret % 10 == 0;
    }
    EXPECT_TRUE(zeroAt[1] && zeroAt[2] && zeroAt[3]);
}

TEST_F(NewGameDraws, EverySecretOccursAndAllAreEquallyLikely)
{
    std::array<int, 10000> counts{};
    for (const int32_t secret : secrets_) {
        ++counts.at(static_cast<size_t>(secret));
    }
    int distinct = 0;
    double chiSquare = 0.0;
    const double expected = static_cast<double>(kGames) / kSecrets;
    for (int32_t n = 0; n < 10000; ++n) {
        const int count = counts.at(static_cast<size_t>(n));
        if (isPossibleSecret(n)) {
            EXPECT_GT(count, 0) << n << " never drawn";
            distinct += count > 0 ? 1 : 0;
            chiSquare += (count - expected) * (count - expected) / expected;
        }
    }
    EXPECT_EQ(distinct, kSecrets);
    EXPECT_LT(chiSquare, chiSquareCritical(kSecrets - 1));
}

// Games started one right after the other must be independent: the first digit of a game says
// nothing about the first digit of the next, and a secret repeats no more often than chance.
TEST_F(NewGameDraws, SuccessiveGamesAreUncorrelated)
{
    std::array<int, 81> pairs{};
    int repeats = 0;
    for (size_t i = 1; i < secrets_.size(); ++i) {
        const auto previous = static_cast<size_t>(secrets_[i - 1] / 1000 - 1);
        const auto next = static_cast<size_t>(secrets_[i] / 1000 - 1);
        ++pairs.at(previous * 9 + next);
        repeats += secrets_[i] == secrets_[i - 1] ? 1 : 0;
    }
    const double expected = (kGames - 1) / 81.0;
    double chiSquare = 0.0;
    for (const int count : pairs) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, chiSquareCritical(80));
    // About 66 repeats are expected; the bound is more than ten standard deviations above that.
    EXPECT_LT(repeats, 160);
}

} // namespace

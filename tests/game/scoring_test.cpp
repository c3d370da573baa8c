// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/game.h"
#include "secrets.h"
#include "verdicts.h"

namespace {

// The counters read DigitCount from the shared state; give every test a fresh one.
class Scoring : public testing::Test {
protected:
    void SetUp() override { game::GameState = game::TGameState{}; }
};

struct Scored {
    int32_t secret;
    int32_t guess;
    int32_t bulls;
    int32_t cows;
    std::string verdict;
};

TEST_F(Scoring, GuessesAgainstSecrets)
{
    const std::array cases = {
        Scored{1234, 1234, 4, 0, "4 быка"},
        Scored{1234, 4321, 0, 4, "4 коровы"},
        Scored{1234, 5678, 0, 0, "ничего подобного!"},
        Scored{1234, 1243, 2, 2, "2 быка, 2 коровы"},
        Scored{1243, 1234, 2, 2, "2 быка, 2 коровы"},
        Scored{1234, 1567, 1, 0, "1 бык"},
        Scored{1234, 5612, 0, 2, "2 коровы"},
        Scored{1234, 1235, 3, 0, "3 быка"},
        Scored{1234, 2149, 0, 3, "3 коровы"},
        Scored{1234, 1325, 1, 2, "1 бык, 2 коровы"},
        Scored{1023, 3201, 0, 4, "4 коровы"},
        Scored{1023, 1032, 2, 2, "2 быка, 2 коровы"},
        Scored{1023, 4067, 1, 0, "1 бык"},
        Scored{9870, 1093, 0, 2, "2 коровы"},
        Scored{9876, 6789, 0, 4, "4 коровы"},
    };
    for (const Scored& c : cases) {
        const int32_t bulls = game::CountBulls(c.secret, c.guess);
        const int32_t cows = game::CountMatches(c.secret, c.guess) - bulls;
        EXPECT_EQ(bulls, c.bulls) << c.secret << " / " << c.guess;
        EXPECT_EQ(cows, c.cows) << c.secret << " / " << c.guess;
        EXPECT_EQ(game::VerdictText(bulls, cows), c.verdict) << c.secret << " / " << c.guess;
    }
}

TEST_F(Scoring, VerdictForEveryReachableScore)
{
    for (const auto& [score, verdict] : kReachableVerdicts) {
        EXPECT_EQ(game::VerdictText(score.first, score.second), verdict)
            << score.first << " bulls, " << score.second << " cows";
    }
}

// Scores every valid guess against secrets with and without a 0, by digit arithmetic rather than
// by text, and checks that exactly the reachable scores occur.
TEST_F(Scoring, AllGuessesAgainstSampleSecretsMatchDigitArithmetic)
{
    const auto digitsOf = [](int32_t n) {
        return std::array{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    };
    for (const int32_t secret : {1023, 5079, 9876, 4150}) {
        const auto s = digitsOf(secret);
        std::map<std::pair<int32_t, int32_t>, int> seen;
        for (const int32_t guess : allPossibleSecrets()) {
            const auto g = digitsOf(guess);
            int32_t bulls = 0;
            int32_t shared = 0;
            for (size_t i = 0; i < 4; ++i) {
                bulls += s[i] == g[i] ? 1 : 0;
                for (size_t j = 0; j < 4; ++j) {
                    shared += s[i] == g[j] ? 1 : 0;
                }
            }
            ASSERT_EQ(game::CountBulls(secret, guess), bulls) << secret << " / " << guess;
            ASSERT_EQ(game::CountMatches(secret, guess), shared) << secret << " / " << guess;
            ++seen[{bulls, shared - bulls}];
        }
        EXPECT_EQ(seen.size(), kReachableVerdicts.size()) << secret;
        for (const auto& [score, count] : seen) {
            EXPECT_TRUE(kReachableVerdicts.contains(score))
                << secret << ": " << score.first << " bulls, " << score.second << " cows";
        }
    }
}

TEST_F(Scoring, CountersCompareDigitCountPlaces)
{
    game::GameState.DigitCount = 2;
    EXPECT_EQ(game::CountBulls(1234, 1298), 2);
    EXPECT_EQ(game::CountMatches(1234, 1298), 2);
    EXPECT_EQ(game::CountMatches(1234, 9812), 0); // only the guess's first two places count
    EXPECT_EQ(game::CountMatches(1234, 4312), 2);
}

// A number with fewer digits than DigitCount has fewer places; nothing past its end is read.
TEST_F(Scoring, ShortNumbersScoreOnlyThePlacesTheyHave)
{
    EXPECT_EQ(game::CountBulls(1234, 12), 2);
    EXPECT_EQ(game::CountMatches(1234, 12), 2);
    EXPECT_EQ(game::CountBulls(0, 1234), 0);
    EXPECT_EQ(game::CountMatches(0, 1234), 0);
    EXPECT_EQ(game::CountMatches(1234, 0), 0);
}

// No game scores a negative or overlong number, so no count is promised for one; the counters
// still read only what is there (the sanitizer build checks) and stay within DigitCount.
TEST_F(Scoring, NumbersNoGameScoresStayWithinBounds)
{
    for (const int32_t odd : {-1, -123, -9876, INT32_MIN, INT32_MAX, 1234567}) {
        for (const auto& [secret, guess] : {std::pair{odd, 1234}, std::pair{1234, odd}}) {
            for (const int32_t count :
                 {game::CountBulls(secret, guess), game::CountMatches(secret, guess)}) {
                EXPECT_GE(count, 0) << secret << " / " << guess;
                EXPECT_LE(count, game::GameState.DigitCount) << secret << " / " << guess;
            }
        }
    }
}

} // namespace

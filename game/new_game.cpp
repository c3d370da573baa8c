// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <bitset>
#include <chrono>
#include <random>

#include "game/game.h"

namespace game {

TGameState GameState;

namespace {

// SplitMix64: every output goes through a full 64-bit avalanche, so games seeded from clock
// readings a few nanoseconds apart still draw unrelated digits. A plain linear-congruential
// generator would hand nearly equal seeds nearly equal first draws.
class SplitMix64 {
public:
    using result_type = uint64_t;

    explicit SplitMix64(uint64_t seed)
        : state_(seed)
    {
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }

    result_type operator()()
    {
        state_ += 0x9E3779B97F4A7C15U;
        uint64_t z = state_;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
        return z ^ (z >> 31U);
    }

private:
    uint64_t state_;
};

// The low 32 bits of a nanosecond clock, and above them the number of games drawn so far. The
// clock alone does not tell quick games apart everywhere: MinGW's steady clock is Windows'
// performance counter, which runs at 10 MHz under Wine 8.0 and 10.0, and two games drawn within
// one tick of it would get the same secret.
uint64_t clockSeed()
{
    static uint32_t gamesDrawn = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto clock =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return static_cast<uint64_t>(++gamesDrawn) << 32U | clock;
}

// A uniform integer from 0 to bound - 1, without the bias of taking a remainder.
int32_t below(SplitMix64& random, int32_t bound)
{
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(random);
}

} // namespace

void NewGame()
{
    GameState.DigitCount = 4;
    GameState.Secret = 0;
    GameState.Attempts = 0;

    SplitMix64 random(clockSeed());

    const int32_t first = below(random, 9) + 1;
    GameState.Secret = first;
    std::bitset<10> UsedDigits;
    UsedDigits.set(static_cast<size_t>(first));

    for (int32_t place = 1; place < GameState.DigitCount; ++place) {
        int32_t digit = below(random, 10);
        while (UsedDigits.test(static_cast<size_t>(digit))) {
            digit = below(random, 10);
        }
        GameState.Secret = GameState.Secret * 10 + digit;
        UsedDigits.set(static_cast<size_t>(digit));
    }
}

} // namespace game

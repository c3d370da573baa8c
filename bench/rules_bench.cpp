// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// The rules' share of one guess: the check, the two counters and the verdict.
#include <array>
#include <string>

#include <benchmark/benchmark.h>

#include "game/game.h"

namespace {

void GuessPath(benchmark::State& state)
{
    game::NewGame();
    const std::array<std::string, 8> typed = {"1234", "5678", "9012", "3456",
                                              "7890", "1357", "2468", "9753"};
    size_t next = 0;
    for (auto _ : state) {
        const game::GuessCheck check = game::CheckGuess(typed[next]);
        const int32_t bulls = game::CountBulls(game::GameState.Secret, check.value);
        const int32_t cows = game::CountMatches(game::GameState.Secret, check.value) - bulls;
        std::string verdict = game::VerdictText(bulls, cows);
        benchmark::DoNotOptimize(verdict);
        next = (next + 1) % typed.size();
    }
}
BENCHMARK(GuessPath);

void RefusedGuess(benchmark::State& state)
{
    for (auto _ : state) {
        game::GuessCheck check = game::CheckGuess("12a4");
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(RefusedGuess);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// The rules of Bulls and Cows: the running game, the drawing of the secret, the checking of a
// typed guess, and the scoring and wording of a valid one. Plain standard C++; the window calls
// these, they never call the window. Every text is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The one game in progress.
struct TGameState {
    int32_t DigitCount = 4; // digits in the secret; drives the drawing and the two counters
    int32_t Secret = 0;     // 1023 to 9876, four different digits, the first not 0
    int32_t Attempts = 0;   // Enter presses since the game began, refused entries included
};

// Lives for the whole run and is overwritten whole by every NewGame.
extern TGameState GameState;

// Resets GameState and draws a fresh secret, reseeding the generator from the clock first.
void NewGame();

struct GuessCheck {
    bool accepted = false;
    std::string message; // the refusal to show the player; empty when accepted
    int32_t value = 0;   // the guess as a number when accepted; 0 otherwise
};

// Decides whether the typed text is a guess, or which refusal the player sees. Takes any bytes.
GuessCheck CheckGuess(std::string_view text);

// Digits of the guess standing in the same place in the secret, over DigitCount places.
int32_t CountBulls(int32_t secret, int32_t guess);

// Digits of the guess, over DigitCount places, that occur anywhere in the secret.
// Cows are CountMatches - CountBulls.
int32_t CountMatches(int32_t secret, int32_t guess);

// The verdict in Russian, such as "2 быка, 1 корова" or "ничего подобного!".
std::string VerdictText(int32_t bulls, int32_t cows);

} // namespace game

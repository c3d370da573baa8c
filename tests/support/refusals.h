// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <string>

// The four messages that refuse a guess, written out apart from the rules' own code.
inline const std::string kNotANumber =
    "Вы должны ввести ЧИСЛО без каких бы то ни было других знаков!";
inline const std::string kNotFourDigits = "Число должно быть четырехзначным!";
inline const std::string kLeadingZero = "Число не должно начинаться с нуля!";
inline const std::string kRepeatedDigit = "В числе не должно быть повторяющихся цифр!";

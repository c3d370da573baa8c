// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <string>

#include <gtest/gtest.h>

#include "game/game.h"
#include "refusals.h"
#include "secrets.h"

namespace {

struct Refusal {
    std::string text;
    std::string message;
};

// Names the case in test output: printable ASCII as it is, every other byte escaped, long texts
// cut.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    constexpr size_t shown = 24;
    *out << '"';
    for (const unsigned char c : refusal.text.substr(0, shown)) {
        if (c >= 0x20 && c < 0x7f) {
            *out << c;
        } else {
            constexpr std::string_view hex = "0123456789abcdef";
            *out << "\\x" << hex[c >> 4U] << hex[c & 0xfU];
        }
    }
    *out << (refusal.text.size() > shown ? "...\"" : "\"");
}

class CheckGuessRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(CheckGuessRefuses, WithTheFirstRuleThatApplies)
{
    const game::GuessCheck check = game::CheckGuess(GetParam().text);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.message, GetParam().message);
    EXPECT_EQ(check.value, 0);
}

INSTANTIATE_TEST_SUITE_P(
    NonDigits, CheckGuessRefuses,
    testing::Values(Refusal{" 1234", kNotANumber}, Refusal{"1234 ", kNotANumber},
                    Refusal{"12 34", kNotANumber}, Refusal{"+1234", kNotANumber},
                    Refusal{"-123", kNotANumber}, Refusal{"12a4", kNotANumber},
                    Refusal{"x", kNotANumber}, Refusal{"1234567z", kNotANumber},
                    Refusal{"\t1234", kNotANumber}, Refusal{"12.0", kNotANumber}));

INSTANTIATE_TEST_SUITE_P(Length, CheckGuessRefuses,
                         testing::Values(Refusal{"", kNotFourDigits}, Refusal{"7", kNotFourDigits},
                                         Refusal{"012", kNotFourDigits},
                                         Refusal{"123", kNotFourDigits},
                                         Refusal{"12345", kNotFourDigits},
                                         Refusal{"98765432", kNotFourDigits}));

// Leading zero and repeats are judged only for exactly four characters; a longer text of digits
// gets the length message even when it starts with 0 or repeats a digit.
INSTANTIATE_TEST_SUITE_P(
    OrderOfRules, CheckGuessRefuses,
    testing::Values(Refusal{"0123", kLeadingZero}, Refusal{"0012", kLeadingZero},
                    Refusal{"0000", kLeadingZero}, Refusal{"01234", kNotFourDigits},
                    Refusal{"11111", kNotFourDigits}, Refusal{"00", kNotFourDigits},
                    Refusal{"0x12", kNotANumber}));

// One case for each of the six pairs of places.
INSTANTIATE_TEST_SUITE_P(
    RepeatedDigits, CheckGuessRefuses,
    testing::Values(Refusal{"1123", kRepeatedDigit}, Refusal{"1213", kRepeatedDigit},
                    Refusal{"1231", kRepeatedDigit}, Refusal{"1223", kRepeatedDigit},
                    Refusal{"1232", kRepeatedDigit}, Refusal{"1233", kRepeatedDigit},
                    Refusal{"9999", kRepeatedDigit}));

// Only ASCII 0-9 are digits; other scripts' digits, letters, broken UTF-8 and NUL are not.
INSTANTIATE_TEST_SUITE_P(
    HostileInput, CheckGuessRefuses,
    testing::Values(Refusal{"١٢٣٤", kNotANumber},             // Arabic-Indic digits
                    Refusal{"１２３４", kNotANumber},         // full-width digits
                    Refusal{"१२३४", kNotANumber},             // Devanagari digits
                    Refusal{"¹²³⁴", kNotANumber},             // superscripts
                    Refusal{"абвг", kNotANumber},             // Cyrillic letters
                    Refusal{"12з4", kNotANumber},             // a Cyrillic letter among digits
                    Refusal{"\xff\xfe\x31\x32", kNotANumber}, // invalid UTF-8
                    Refusal{"123\x80", kNotANumber},          // a stray continuation byte
                    Refusal{std::string("12\0"
                                        "34",
                                        5),
                            kNotANumber},
                    Refusal{std::string(1, '\0'), kNotANumber},
                    Refusal{std::string(1 << 20, '7'), kNotFourDigits},
                    Refusal{std::string(1 << 20, '1') + "я", kNotANumber}));

TEST(CheckGuessAccepts, FourDifferentDigitsWithTheirValue)
{
    struct Accepted {
        std::string text;
        int32_t value;
    };
    for (const auto& [text, value] :
         {Accepted{"1023", 1023}, Accepted{"9876", 9876}, Accepted{"1234", 1234},
          Accepted{"5670", 5670}, Accepted{"3901", 3901}}) {
        const game::GuessCheck check = game::CheckGuess(text);
        EXPECT_TRUE(check.accepted) << text;
        EXPECT_EQ(check.message, "") << text;
        EXPECT_EQ(check.value, value) << text;
    }
}

TEST(CheckGuessAccepts, EveryValidGuessAndNothingElseAmongFourDigitTexts)
{
    int accepted = 0;
    for (int n = 0; n <= 9999; ++n) {
        std::string text = std::to_string(n);
        text.insert(0, 4 - text.size(), '0');
        const game::GuessCheck check = game::CheckGuess(text);
        ASSERT_EQ(check.accepted, isPossibleSecret(n)) << text;
        if (check.accepted) {
            ASSERT_EQ(check.value, n);
            ++accepted;
        }
    }
    EXPECT_EQ(accepted, 4536);
}

} // namespace

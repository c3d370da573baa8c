// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <string>
#include <vector>

#include "form_fixture.h"
#include "game/game.h"
#include "refusals.h"
#include "secrets.h"
#include "win32/text.h"

namespace {

// The title Windows gives this test program by its file name.
constexpr wchar_t kTitle[] = L"win32_window_tests";

// One row of the table below. Either refusal or line is filled: the test takes an empty refusal to
// mean a scored guess and then expects line in the history.
struct Entry {
    std::wstring typed;
    std::wstring refusal; // the box's text; empty when the guess is scored
    std::wstring line;    // the history line it adds; empty when refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Entry's namespace.
// Without it a failing row would be reported as raw bytes.
void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << '"' << narrow(entry.typed) << '"';
}

// Against the secret 1243.
const std::vector<Entry> kEntries = {
    {L"1234", L"", L"1234 - 2 быка, 2 коровы"},
    {L"5678", L"", L"5678 - ничего подобного!"},
    {L"3421", L"", L"3421 - 4 коровы"},
    {L"1240", L"", L"1240 - 3 быка"}, // three bulls do not win
    {L"1567", L"", L"1567 - 1 бык"},
    {L"5612", L"", L"5612 - 2 коровы"},
    {L"", widen(kNotFourDigits), L""},
    {L"12", widen(kNotFourDigits), L""},
    {L"12345", widen(kNotFourDigits), L""},
    {L"01234", widen(kNotFourDigits), L""},
    {L"0123", widen(kLeadingZero), L""},
    {L"1123", widen(kRepeatedDigit), L""},
    {L" 123", widen(kNotANumber), L""},
    {L"12a4", widen(kNotANumber), L""},
    {L"-123", widen(kNotANumber), L""},
    {L"١٢٣٤", widen(kNotANumber), L""}, // Arabic-Indic digits are not digits here
};

// FormTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base. GoogleTest makes a new fixture object and runs
// SetUp for each row, which is why one row's attempts do not add to the next one's.
class GuessEntry : public FormTest, public testing::WithParamInterface<Entry> {};

TEST_P(GuessEntry, ScoresOrRefusesWhatWasTyped)
{
    const Entry& entry = GetParam();
    // With this secret, 1234 has 1 and 2 in place and 3 and 4 swapped, hence two bulls and two
    // cows; 3421 has all four digits, none in place, hence four cows.
    game::GameState.Secret = 1243;
    const std::vector<SeenBox> boxes = enter(entry.typed);

    // A refused entry costs an attempt just as a scored one does, so this stands outside the
    // branches.
    EXPECT_EQ(game::GameState.Attempts, 1);
    EXPECT_EQ(text(form().Edit1), L"");
    EXPECT_EQ(GetFocus(), form().Edit1);
    if (entry.refusal.empty()) {
        EXPECT_TRUE(boxes.empty());
        // A carriage return comes before each line rather than after it, so even a single-line
        // history starts with one.
        EXPECT_EQ(form().history(), L"\r" + entry.line);
        EXPECT_EQ(text(form().Label1), L"\r" + entry.line);
    } else {
        // An assertion, not an expectation: with no box, boxes[0] below would read past the end of
        // the vector.
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, entry.refusal);
        EXPECT_EQ(boxes[0].title, kTitle);
        EXPECT_TRUE(boxes[0].centredOnScreen);
        EXPECT_TRUE(boxes[0].ownerDisabled);
        EXPECT_EQ(form().history(), L"");
    }
    EXPECT_EQ(game::GameState.Secret, 1243);
}

INSTANTIATE_TEST_SUITE_P(Entries, GuessEntry, testing::ValuesIn(kEntries));

using GuessEntryFlow = FormTest;

TEST_F(GuessEntryFlow, StartsWithAnEmptyHistoryAndTheFocusInTheGuessBox)
{
    EXPECT_EQ(form().history(), L"");
    EXPECT_EQ(text(form().Edit1), L"");
    EXPECT_EQ(GetFocus(), form().Edit1);
    // The secret is not fixed in this test, so only its validity can be checked, not its value.
    EXPECT_TRUE(isPossibleSecret(game::GameState.Secret));
    EXPECT_EQ(game::GameState.Attempts, 0);
    EXPECT_EQ(text(form().handle()), L"Быки и коровы");
}

TEST_F(GuessEntryFlow, EachEntryAddsALineAndCountsAnAttempt)
{
    game::GameState.Secret = 1243;
    enter(L"1234");
    // Repeating a guess is allowed: it is neither refused nor merged with the earlier line.
    enter(L"1234");
    EXPECT_EQ(form().history(), L"\r1234 - 2 быка, 2 коровы\r1234 - 2 быка, 2 коровы");
    EXPECT_EQ(game::GameState.Attempts, 2);
    // Two lines and the empty first one, each as high as the others.
    const RECT label = placeOf(form().Label1);
    enter(L"5678");
    const RECT longer = placeOf(form().Label1);
    // The label goes from three line heights to four. Multiplying crosswise avoids a rounded
    // division: at 30 pixels a line, 120 * 3 equals 90 * 4. It holds only while the font size
    // stays the same.
    EXPECT_EQ((longer.bottom - longer.top) * 3, (label.bottom - label.top) * 4);
}

TEST_F(GuessEntryFlow, AWinReportsEveryAttemptAndStartsANewGame)
{
    game::GameState.Secret = 1243;
    // The empty entry and the leading zero are refused and leave no history line, yet they count:
    // two refusals, one miss and the win make the 4 in the message.
    enter(L"");
    enter(L"0123");
    enter(L"1234");
    const std::vector<SeenBox> boxes = enter(L"1243");
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, L"Вы отгадали число!\rКоличество попыток: 4");
    EXPECT_EQ(boxes[0].title, kTitle);
    // The winning line stays in view behind the box.
    EXPECT_EQ(boxes[0].history, L"\r1234 - 2 быка, 2 коровы\r1243 - 4 быка");
    // The history seen behind the box was recorded while it was open; once it is dismissed the new
    // game has cleared it.
    EXPECT_EQ(form().history(), L"");
    EXPECT_EQ(game::GameState.Attempts, 0);
    EXPECT_TRUE(isPossibleSecret(game::GameState.Secret));
    EXPECT_EQ(text(form().Edit1), L"");
    EXPECT_EQ(GetFocus(), form().Edit1);
}

TEST_F(GuessEntryFlow, TheFirstRightGuessReportsOneAttempt)
{
    game::GameState.Secret = 9876;
    const std::vector<SeenBox> boxes = enter(L"9876");
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, L"Вы отгадали число!\rКоличество попыток: 1");
}

class BoxDismissal : public FormTest, public testing::WithParamInterface<Dismissal> {};

TEST_P(BoxDismissal, TheKeyOrClickThatDismissesABoxGoesNoFurther)
{
    // Two digits are refused, which opens exactly one box for the parameter to dismiss.
    const std::vector<SeenBox> boxes = enter(L"12", GetParam());
    ASSERT_EQ(boxes.size(), 1U);
    // An Enter that went on to the guess box would be taken as an empty guess, raising this to 2.
    EXPECT_EQ(game::GameState.Attempts, 1);
    EXPECT_EQ(text(form().Edit1), L"");
    EXPECT_EQ(GetFocus(), form().Edit1);
    EXPECT_NE(IsWindowEnabled(form().handle()), FALSE);
    // Nothing more was typed into the box by the dismissal.
    typeText(L"7");
    EXPECT_EQ(text(form().Edit1), L"7");
}

INSTANTIATE_TEST_SUITE_P(Dismissals, BoxDismissal,
                         testing::Values(Dismissal::Enter, Dismissal::Escape, Dismissal::ClickOk,
                                         Dismissal::CloseButton));

TEST_F(GuessEntryFlow, CharactersOtherThanEnterAreOnlyTyped)
{
    // The last character is Escape, which must leave no trace in the box. The letter stays, since
    // what was typed is judged only on Enter.
    typeText(L"12a\x1b");
    EXPECT_EQ(text(form().Edit1), L"12a");
    EXPECT_EQ(game::GameState.Attempts, 0);
    EXPECT_EQ(form().history(), L"");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <string>

#include "form_fixture.h"
#include "game/game.h"
#include "secrets.h"

namespace {

using GiveUp = FormTest;

// Exercises giving up and playing on through the form's single button, pressed by key, by a sent
// command and by mouse. Each test sets or reads game::GameState.Secret, drives the form through
// the fixture, then checks what the window and the game state have become. Button1.Tag is 0 while
// guesses are taken and 1 once the answer is shown, so one press gives up and the next starts a
// new game.
TEST_F(GiveUp, ShowsTheSecretAndLocksTheGuessBox)
{
    game::GameState.Secret = 1243;
    // A half-typed guess is left in the box, so the checks below show that giving up clears it and
    // counts no attempt.
    typeText(L"98");
    const std::vector<SeenBox> boxes = boxesDuring([this] {
        pressKey(VK_TAB);
        pressKey(VK_RETURN);
    });

    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form().history(), L"\rОтвет - число 1243");
    EXPECT_EQ(text(form().Button1.handle), L"Продолжить");
    EXPECT_EQ(form().Button1.Tag, 1);
    EXPECT_EQ(text(form().Edit1), L"");
    EXPECT_EQ(IsWindowEnabled(form().Edit1), FALSE);
    EXPECT_EQ(GetFocus(), form().Button1.handle);
    EXPECT_EQ(game::GameState.Attempts, 0);

    // Typed characters reach nothing, and Tab finds no other control to go to.
    typeText(L"12");
    pressKey(VK_TAB);
    EXPECT_EQ(text(form().Edit1), L"");
    EXPECT_EQ(form().history(), L"\rОтвет - число 1243");
    EXPECT_EQ(GetFocus(), form().Button1.handle);
}

TEST_F(GiveUp, TheAnswerFollowsTheGuessesWithoutShrinking)
{
    game::GameState.Secret = 1243;
    enter(L"1234");
    // Taken after the guess, so that only the answer line can account for a change of size.
    const int pointSize = form().historyPointSize();
    SendMessageW(form().handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(form().Button1.handle));
    EXPECT_EQ(form().history(), L"\r1234 - 2 быка, 2 коровы\rОтвет - число 1243");
    EXPECT_EQ(form().historyPointSize(), pointSize);
}

TEST_F(GiveUp, EnterOnTheButtonContinuesWithANewGame)
{
    game::GameState.Secret = 1243;
    enter(L"1234");
    pressKey(VK_TAB);
    pressKey(VK_RETURN);
    // The old secret, 1243, would pass isPossibleSecret too; wiping it keeps a leftover from
    // satisfying the last check.
    game::GameState.Secret = 0;
    const std::vector<SeenBox> boxes = boxesDuring([] { pressKey(VK_RETURN); });

    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form().history(), L"");
    EXPECT_EQ(text(form().Button1.handle), L"Сдаюсь!");
    EXPECT_EQ(form().Button1.Tag, 0);
    EXPECT_NE(IsWindowEnabled(form().Edit1), FALSE);
    EXPECT_EQ(GetFocus(), form().Edit1);
    EXPECT_EQ(game::GameState.Attempts, 0);
    EXPECT_TRUE(isPossibleSecret(game::GameState.Secret));
}

TEST_F(GiveUp, AClickGivesUpAndAnotherContinues)
{
    // Mouse input reaches the window later than keys do: each click is waited for.
    const auto click = [this](int32_t tagAfter) {
        // GetWindowRect gives screen coordinates, the kind clickAt takes, so the midpoint needs no
        // conversion.
        RECT button{};
        GetWindowRect(form().Button1.handle, &button);
        clickAt({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        return pumpUntil([this, tagAfter] { return form().Button1.Tag == tagAfter; });
    };
    // Read before the first click, because the second click begins another game.
    const int32_t secret = game::GameState.Secret;
    ASSERT_TRUE(click(1));
    EXPECT_EQ(form().history(), L"\rОтвет - число " + std::to_wstring(secret));
    // Two clicks, not a double click.
    Sleep(GetDoubleClickTime() + 100);
    ASSERT_TRUE(click(0));
    EXPECT_EQ(form().history(), L"");
    EXPECT_EQ(GetFocus(), form().Edit1);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "form_fixture.h"
#include "game/game.h"

namespace {

using Keyboard = FormTest;

// Checks the keys that move the focus between the guess box and the button, and those that must
// not press the button. Tests start with the focus in the guess box, so a single Tab reaches the
// button. An unchanged Button1.Tag of 0 shows that a key did not give up the game.
TEST_F(Keyboard, TabAndShiftTabMoveTheFocusBetweenTheBoxAndTheButton)
{
    pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), form().Button1.handle);
    pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), form().Edit1);
    pressKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), form().Button1.handle);
    pressKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), form().Edit1);
    EXPECT_EQ(text(form().Edit1), L"");
}

class ArrowKey : public FormTest, public testing::WithParamInterface<WORD> {};

TEST_P(ArrowKey, OnTheButtonMovesTheFocusToTheBox)
{
    pressKey(VK_TAB);
    pressKey(GetParam());
    EXPECT_EQ(GetFocus(), form().Edit1);
    // Moving off the button must not press it as well.
    EXPECT_EQ(form().Button1.Tag, 0);
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowKey, testing::Values(VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN));

TEST_F(Keyboard, EscapeOnTheButtonDoesNothing)
{
    pressKey(VK_TAB);
    const std::vector<SeenBox> boxes = boxesDuring([] { pressKey(VK_ESCAPE); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetFocus(), form().Button1.handle);
    EXPECT_EQ(form().Button1.Tag, 0);
    EXPECT_NE(IsWindow(form().handle()), FALSE);
}

TEST_F(Keyboard, ShiftEnterOnTheButtonDoesNotPressIt)
{
    pressKey(VK_TAB);
    pressKey(VK_RETURN, true);
    EXPECT_EQ(form().Button1.Tag, 0);
    EXPECT_EQ(form().history(), L"");
}

TEST_F(Keyboard, CtrlMInTheBoxIsEnter)
{
    game::GameState.Secret = 1243;
    typeText(L"1234");
    // Ctrl+M types a carriage return, as Enter does.
    const std::vector<SeenBox> boxes = boxesDuring([] {
        INPUT inputs[4]{};
        const WORD keys[] = {VK_CONTROL, 'M'};
        for (int i = 0; i < 2; ++i) {
            // Filled from both ends so that the keys are released in reverse order: Ctrl down, M
            // down, M up, Ctrl up. Ctrl must still be held when M goes down, or a plain letter
            // would be typed.
            inputs[i].type = INPUT_KEYBOARD;
            inputs[i].ki.wVk = keys[i];
            inputs[3 - i].type = INPUT_KEYBOARD;
            inputs[3 - i].ki.wVk = keys[i];
            inputs[3 - i].ki.dwFlags = KEYEVENTF_KEYUP;
        }
        SendInput(4, inputs, sizeof(INPUT));
        // Pumped inside the action, so that the guess is handled while boxes are still being
        // watched for.
        pump();
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form().history(), L"\r1234 - 2 быка, 2 коровы");
}

TEST_F(Keyboard, TheFocusComesBackToItsControlWhenTheWindowIsActiveAgain)
{
    // The button is chosen because the guess box has the focus at the start; a form that merely
    // went back to its first control would fail here.
    pressKey(VK_TAB);
    ShowWindow(form().handle(), SW_MINIMIZE);
    pump();
    ShowWindow(form().handle(), SW_RESTORE);
    SetForegroundWindow(form().handle());
    pump();
    EXPECT_EQ(GetFocus(), form().Button1.handle);
}

} // namespace

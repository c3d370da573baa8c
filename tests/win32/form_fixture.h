// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "win32/tform1.h"

// A message box seen while the game ran.
struct SeenBox {
    std::wstring title;
    std::wstring text;
    bool centredOnScreen = false;
    bool ownerDisabled = false; // the window took no input while the box was up
    std::wstring history;       // what the history showed behind the box
    bool dismissed = false;     // by the way asked, within five seconds
};

// How a box is dismissed: each as a player would, with real input where there is some.
enum class Dismissal { Enter, Escape, ClickOk, CloseButton };

// The game's window, shown and active in Wine's desktop, driven with real key presses.
class FormTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TForm1& form() { return *form_; }
    int dpi() const;
    int scaled(int pixels) const { return MulDiv(pixels, dpi(), 96); }

    // Handles whatever the input and the window have queued, until nothing more comes.
    static void pump();
    // Handles messages until the condition holds, for at most ten seconds; whether it held.
    static bool pumpUntil(const std::function<bool()>& condition);
    // Types the text as characters, then waits until the window has dealt with them.
    static void typeText(std::wstring_view text);
    // Presses and releases a key, with Shift held if asked.
    static void pressKey(WORD key, bool shift = false);

    // A click of the left button at a point of the screen, and a drag from one point to another;
    // the pointer moves there first, as a real mouse's would. Neither waits for the window.
    static void clickAt(POINT point);
    static void dragFrom(POINT from, POINT to);

    // Runs the action and gives every box that opened meanwhile, each dismissed as asked.
    std::vector<SeenBox> boxesDuring(const std::function<void()>& action,
                                     Dismissal dismissal = Dismissal::Enter);
    // Types the text and presses Enter in the guess box, and gives the boxes that opened.
    std::vector<SeenBox> enter(std::wstring_view text, Dismissal dismissal = Dismissal::Enter);

    std::wstring text(HWND control) const;
    // A control's place in the window's client area.
    RECT placeOf(HWND control) const;
    RECT clientRect() const;

private:
    std::unique_ptr<TForm1> form_;
};

// The primary monitor's work area, as the system gives it.
RECT systemWorkArea();

bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& rect);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <cstdlib>
#include <string>

#include "form_fixture.h"
#include "game/game.h"
#include "win32/fonts.h"

namespace {

struct FontFacts {
    std::wstring face;
    int characterHeight = 0; // the em height, internal leading excluded
    int lineHeight = 0;
    bool bold = false;
};

FontFacts fontOf(HWND control)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return {face, metrics.tmHeight - metrics.tmInternalLeading, metrics.tmHeight,
            metrics.tmWeight >= FW_BOLD};
}

// At 96 pixels per inch the sizes come out exact; scaled, the font's own rounding may take a
// pixel off (Liberation Sans at 20 points and 144 dpi: 39 pixels for 40).
void expectCharacterHeight(const FontFacts& font, int points, int dpi)
{
    const int height = MulDiv(points, dpi, 72);
    if (dpi == 96) {
        EXPECT_EQ(font.characterHeight, height);
    } else {
        EXPECT_NEAR(font.characterHeight, height, 1);
    }
}

// The colour of the window's pixel at a point of its client area, as it is on the screen.
COLORREF pixelAt(HWND window, POINT point)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(window, dc);
    return colour;
}

// Whether some pixel of the control is of the colour.
bool shows(HWND window, const RECT& area, COLORREF colour)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetDC(window);
    bool found = false;
    for (int y = area.top; y < area.bottom && !found; ++y) {
        for (int x = area.left; x < area.right && !found; ++x) {
            found = GetPixel(dc, x, y) == colour;
        }
    }
    ReleaseDC(window, dc);
    return found;
}

using Layout = FormTest;

TEST_F(Layout, RunsAtThePixelsPerInchOfItsPrefix)
{
    const char* const asked = std::getenv("BAC_WINE_DPI");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(dpi(), std::atoi(asked));
}

TEST_F(Layout, ControlsStandWhereTheDesignPutsThemAtThisScale)
{
    const RECT edit = placeOf(form().Edit1);
    const int borders = 6 * GetSystemMetricsForDpi(SM_CYBORDER, static_cast<UINT>(dpi()));
    EXPECT_EQ(edit, (RECT{scaled(274), scaled(8), scaled(274) + scaled(129),
                          scaled(8) + fontOf(form().Edit1).lineHeight + borders}));
    EXPECT_EQ(placeOf(form().Button1.handle),
              (RECT{0, scaled(432), scaled(193), scaled(432) + scaled(57)}));
    const RECT prompt = placeOf(form().Label2);
    EXPECT_EQ(prompt.left, 0);
    EXPECT_EQ(prompt.top, scaled(24));
    // The prompt ends before the guess box, as Arial's metrics make it.
    EXPECT_LE(prompt.right, edit.left);
    EXPECT_EQ(prompt.bottom - prompt.top, fontOf(form().Label2).lineHeight);
    const RECT history = placeOf(form().Label1);
    EXPECT_EQ(history.left, scaled(424));
    EXPECT_EQ(history.top, 0);
    EXPECT_EQ(text(form().Label2), L"Введите Ваше число:");
    EXPECT_EQ(text(form().Button1.handle), L"Сдаюсь!");
}

TEST_F(Layout, FontsAreArialAtTheirSizes)
{
    struct Expected {
        HWND control;
        int points;
        bool bold;
    };
    for (const Expected& expected :
         {Expected{form().Label1, 20, false}, Expected{form().Label2, 20, false},
          Expected{form().Edit1, 42, true}, Expected{form().Button1.handle, 25, false}}) {
        const FontFacts font = fontOf(expected.control);
        // Arial itself on Windows; Liberation Sans, made to its metrics, under Wine here.
        EXPECT_TRUE(font.face == L"Arial" || font.face == L"Liberation Sans");
        expectCharacterHeight(font, expected.points, dpi());
        EXPECT_EQ(font.bold, expected.bold);
    }
}

TEST_F(Layout, ColoursAreTheDesigns)
{
    game::GameState.Secret = 1243;
    enter(L"1234");
    const RECT client = clientRect();
    EXPECT_EQ(pixelAt(form().handle(), {client.right - 2, client.bottom - 2}), RGB(0, 0, 0));
    const RECT edit = placeOf(form().Edit1);
    EXPECT_EQ(pixelAt(form().handle(), {edit.right - 2, edit.bottom - 2}), RGB(255, 255, 255));
    EXPECT_TRUE(shows(form().handle(), placeOf(form().Label1), RGB(0, 255, 0)));
    EXPECT_TRUE(shows(form().handle(), placeOf(form().Label2), RGB(255, 255, 255)));
    typeText(L"8");
    EXPECT_TRUE(shows(form().handle(), placeOf(form().Edit1), RGB(255, 0, 0)));
}

TEST_F(Layout, TheHistoryShrinksOnlyAsFarAsItMustToFit)
{
    game::GameState.Secret = 1243;
    const int lineHeight = fontOf(form().Label1).lineHeight;
    const int linesThatFit = (clientRect().bottom - clientRect().top) / lineHeight;
    // Short of the bottom, nothing shrinks.
    for (int line = 1; line < linesThatFit; ++line) {
        enter(L"5678");
    }
    EXPECT_EQ(form().historyPointSize(), 20);
    EXPECT_LE(placeOf(form().Label1).bottom, clientRect().bottom);

    for (int line = 0; line < 3; ++line) {
        enter(L"5678");
    }
    const int shrunk = form().historyPointSize();
    EXPECT_LT(shrunk, 20);
    EXPECT_LE(placeOf(form().Label1).bottom, clientRect().bottom);
    // One point larger, the history would not have fitted.
    const auto larger = arialFont(shrunk + 1, dpi());
    EXPECT_GT(textSize(larger.get(), form().history()).cy, clientRect().bottom);

    // The size carries over into the next game, and into the one after giving up.
    enter(L"1243");
    const int afterWin = form().historyPointSize();
    EXPECT_LE(afterWin, shrunk);
    EXPECT_EQ(form().history(), L"");
    form().Button1Click();
    form().Button1Click();
    EXPECT_EQ(form().historyPointSize(), afterWin);
    expectCharacterHeight(fontOf(form().Label1), afterWin, dpi());
}

TEST_F(Layout, AHistoryThatCannotFitStopsAtThePointSizeOfOne)
{
    game::GameState.Secret = 1243;
    // Typed straight into the box, without waiting for the screen after each.
    for (int line = 0; line < 800; ++line) {
        SetWindowTextW(form().Edit1, L"5678");
        SendMessageW(form().Edit1, WM_CHAR, L'\r', 0);
    }
    EXPECT_EQ(form().historyPointSize(), 1);
    EXPECT_GT(placeOf(form().Label1).bottom, clientRect().bottom);
    EXPECT_EQ(game::GameState.Attempts, 800);
}

} // namespace

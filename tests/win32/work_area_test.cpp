// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "form_fixture.h"
// After windows.h, which it needs.
#include <commctrl.h>

namespace {

RECT outerRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

LRESULT CALLBACK watchMoveCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR /*id*/, DWORD_PTR moveAsked)
{
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE) {
        *reinterpret_cast<bool*>(moveAsked) = true;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

using WorkArea = FormTest;

TEST_F(WorkArea, TheWindowIsTheWorkAreaAndNoMoveOrResizeLasts)
{
    EXPECT_EQ(outerRect(form().handle()), systemWorkArea());
    SetWindowPos(form().handle(), nullptr, 100, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pump();
    EXPECT_EQ(outerRect(form().handle()), systemWorkArea());
    SetWindowPos(form().handle(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    pump();
    EXPECT_EQ(outerRect(form().handle()), systemWorkArea());
    MoveWindow(form().handle(), 10, 10, 500, 400, TRUE);
    pump();
    EXPECT_EQ(outerRect(form().handle()), systemWorkArea());
}

TEST_F(WorkArea, DraggingTheTitleBarDoesNotMoveTheWindow)
{
    const RECT before = outerRect(form().handle());
    const int captionY = before.top + GetSystemMetricsForDpi(SM_CYFRAME, static_cast<UINT>(dpi())) +
                         GetSystemMetricsForDpi(SM_CYCAPTION, static_cast<UINT>(dpi())) / 2;
    const POINT caption{(before.left + before.right) / 2, captionY};
    ASSERT_EQ(SendMessageW(form().handle(), WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)),
              HTCAPTION);
    // The drag reaches the window as the move command, which the window ignores.
    bool moveAsked = false;
    SetWindowSubclass(form().handle(), watchMoveCommand, 1,
                      reinterpret_cast<DWORD_PTR>(&moveAsked));
    dragFrom(caption, {caption.x + 240, caption.y + 180});
    EXPECT_TRUE(pumpUntil([&moveAsked] { return moveAsked; }));
    pump();
    RemoveWindowSubclass(form().handle(), watchMoveCommand, 1);
    EXPECT_EQ(outerRect(form().handle()), before);
    // The move command of the system menu is ignored as well, and starts no move.
    SendMessageW(form().handle(), WM_SYSCOMMAND, SC_MOVE, 0);
    pump();
    EXPECT_EQ(outerRect(form().handle()), before);
}

TEST_F(WorkArea, MaximizedRestoredAndBackFromMinimizedItIsTheWorkArea)
{
    ShowWindow(form().handle(), SW_MAXIMIZE);
    pump();
    EXPECT_NE(IsZoomed(form().handle()), FALSE);
    EXPECT_EQ(outerRect(form().handle()), systemWorkArea());
    ShowWindow(form().handle(), SW_RESTORE);
    pump();
    EXPECT_EQ(IsZoomed(form().handle()), FALSE);
    EXPECT_EQ(outerRect(form().handle()), systemWorkArea());
    // It can be minimized.
    ShowWindow(form().handle(), SW_MINIMIZE);
    pump();
    EXPECT_NE(IsIconic(form().handle()), FALSE);
    ShowWindow(form().handle(), SW_RESTORE);
    pump();
    EXPECT_EQ(outerRect(form().handle()), systemWorkArea());
}

TEST_F(WorkArea, ANewWorkAreaRefitsTheWindow)
{
    const RECT whole = systemWorkArea();
    // A task bar 40 pixels high at the bottom, then at the left, then gone.
    for (const RECT area : {RECT{whole.left, whole.top, whole.right, whole.bottom - 40},
                            RECT{whole.left + 60, whole.top, whole.right, whole.bottom}, whole}) {
        RECT changed = area;
        ASSERT_NE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &changed,
                                        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE),
                  FALSE);
        pump();
        ASSERT_EQ(systemWorkArea(), area);
        EXPECT_EQ(outerRect(form().handle()), area);
    }
}

} // namespace

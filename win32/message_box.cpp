// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "win32/message_box.h"

#include <algorithm>
#include <array>
#include <string>

#include "win32/application_title.h"
#include "win32/fonts.h"

// The system's MessageBoxW takes neither a place for its box nor a width to wrap its text at;
// this box is a dialog of the program's own so that both are as the game wants.
namespace {

constexpr int kTextId = 100;

struct Box {
    std::wstring text;
    UniqueFont font;
};

int scaled(int pixels, int dpi)
{
    return MulDiv(pixels, dpi, 96);
}

// Sizes the box to its text and button and puts it in the middle of the primary screen, whose
// top left corner is (0, 0).
void layOut(HWND dialog, Box& box)
{
    const int dpi = static_cast<int>(GetDpiForWindow(dialog));
    box.font = messageFont(dpi);
    const HWND text = GetDlgItem(dialog, kTextId);
    const HWND ok = GetDlgItem(dialog, IDOK);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(box.font.get()), FALSE);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(box.font.get()), FALSE);

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    SIZE textExtent = textSize(box.font.get(), box.text);
    if (textExtent.cx > screenWidth / 2) {
        textExtent = textSize(box.font.get(), box.text, screenWidth / 2);
    }
    const SIZE okExtent = textSize(box.font.get(), L"OK");
    const int buttonWidth =
        std::max(scaled(88, dpi), static_cast<int>(okExtent.cx) + scaled(24, dpi));
    const int buttonHeight =
        std::max(scaled(26, dpi), static_cast<int>(okExtent.cy) + scaled(10, dpi));

    const int left = scaled(24, dpi);
    const int top = scaled(20, dpi);
    const int gap = scaled(18, dpi);
    const int bottom = scaled(14, dpi);
    const int clientWidth = std::max(static_cast<int>(textExtent.cx), buttonWidth) + 2 * left;
    const int clientHeight = top + textExtent.cy + gap + buttonHeight + bottom;
    MoveWindow(text, left, top, textExtent.cx, textExtent.cy, FALSE);
    MoveWindow(ok, (clientWidth - buttonWidth) / 2, top + textExtent.cy + gap, buttonWidth,
               buttonHeight, FALSE);

    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)),
                             static_cast<UINT>(dpi));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(dialog, nullptr, (screenWidth - width) / 2, (screenHeight - height) / 2, width,
                 height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK boxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = reinterpret_cast<Box*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        box = reinterpret_cast<Box*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        SetWindowTextW(dialog, applicationTitle().c_str());
        CreateWindowExW(0, L"STATIC", box->text.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0,
                        0, 0, dialog, reinterpret_cast<HMENU>(kTextId), instance, nullptr);
        const HWND ok = CreateWindowExW(
            0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0,
            dialog, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
        layOut(dialog, *box);
        SetFocus(ok);
        return FALSE; // the focus is set
    }
    case WM_COMMAND:
        // OK, Enter (the default button), Escape and the close button (both IDCANCEL).
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    case WM_DPICHANGED:
    case WM_DISPLAYCHANGE:
        // A new resolution or scale while the box is up would leave it off the middle, perhaps
        // off the screen, with the game blocked behind it.
        layOut(dialog, *box);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void showMessage(HWND owner, std::wstring_view text)
{
    // An empty dialog template; the controls are made when the box starts. A template must
    // start on a DWORD boundary and is followed by its (empty) menu, class and title.
    struct alignas(DWORD) Template {
        DLGTEMPLATE header;
        std::array<WORD, 3> menuClassTitle;
    };
    Template dialogTemplate{};
    dialogTemplate.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialogTemplate.header.dwExtendedStyle = WS_EX_DLGMODALFRAME;

    Box box{std::wstring(text), nullptr};
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, boxProc,
                            reinterpret_cast<LPARAM>(&box));
}

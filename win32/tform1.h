// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>
#include <string>

#include <windows.h>

#include "win32/fonts.h"

// A push button and the number the game keeps on it: 0 while playing, 1 while the answer shows.
struct TButton {
    HWND handle = nullptr;
    int32_t Tag = 0;
};

// The game's one window, made of the system's own controls: the prompt, the guess box, the
// history of guesses to its right and the give-up/continue button below. Its outer rectangle is
// always the primary monitor's work area, and it cannot be moved; it can be minimized.
class TForm1 {
public:
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    // The history, which is Label1's text: one line per entry, each after a carriage return.
    std::wstring history() const;
    int historyPointSize() const { return historyPointSize_; }

    HWND Edit1 = nullptr;  // the guess box
    HWND Label1 = nullptr; // the history
    TButton Button1;       // give up / continue
    HWND Label2 = nullptr; // the prompt

    void FormCreate();
    void Edit1KeyPress(wchar_t key);
    void FormShow();
    void Button1Click();

    static constexpr wchar_t kClassName[] = L"TForm1";

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR form);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The keys that the controls leave to the window; true when the key is dealt with.
    bool handleControlKey(HWND control, UINT message, WPARAM wParam);

    void createControls();
    // Places the controls and makes their fonts for the window's pixels per inch.
    void layOut();
    void setHistory(const std::wstring& history);
    void sizeHistoryToText();
    void shrinkHistoryToFit();
    void fitToWorkArea();
    // Scores an accepted guess into the history; four bulls win and start the next game.
    void enterGuess(int32_t guess, const std::wstring& typed);
    void emptyGuessBox();
    void focusOtherControl(HWND from);

    HWND window_ = nullptr;
    int historyPointSize_ = 20;
    int dpi_ = 96;
    UniqueFont historyFont_;
    UniqueFont promptFont_;
    UniqueFont guessFont_;
    UniqueFont buttonFont_;
    HWND lastFocus_ = nullptr; // given the focus again when the window is active again
    bool shownOnce_ = false;
};

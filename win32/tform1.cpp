// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "win32/tform1.h"

#include <algorithm>
#include <utility>

#include <commctrl.h>

#include "game/game.h"
#include "play/play.h"
#include "win32/announcer.h"
#include "win32/message_box.h"
#include "win32/text.h"
#include "win32/work_area.h"

namespace {

constexpr COLORREF kLime = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kPromptPointSize = 20;
constexpr int kGuessPointSize = 42;
constexpr int kButtonPointSize = 25;
constexpr wchar_t kGiveUpCaption[] = L"Сдаюсь!";
constexpr wchar_t kContinueCaption[] = L"Продолжить";
// One id serves both controls, because Windows tells subclasses apart by window, procedure and id
// together.
constexpr UINT_PTR kKeyboardSubclass = 1;

// GetKeyState gives a negative number while a key is down, and the state it gives belongs to the
// message being handled, not to the moment of the call.
bool modifierHeld()
{
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

// The rectangle comes in screen coordinates and is turned into the parent's client coordinates,
// both corners at once. With the client area starting at x = 100 on the screen, a left edge at 500
// becomes 400.
RECT childRect(HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The control uses the font handle without copying the font, so the font must live for as long as
// the control has it. TRUE makes the control redraw at once.
void setFont(HWND control, const UniqueFont& font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
}

} // namespace

// CreateWindowExW delivers WM_NCCREATE and WM_CREATE before it returns, so window_ and the
// controls are already set up when FormCreate starts the first game. The window is created hidden,
// and FormShow runs when it is first shown.
TForm1::TForm1(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);

    // The size and place are the work area's, set as soon as the window exists.
    CreateWindowExW(0, kClassName, L"Быки и коровы", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                    instance, this);
    FormCreate();
}

TForm1::~TForm1()
{
    // window_ is null again once WM_NCDESTROY has been handled, so a window the player has closed
    // is not destroyed twice. The font members are destroyed after this body, when the controls
    // that used them are gone.
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void TForm1::FormCreate()
{
    game::NewGame();
}

void TForm1::FormShow()
{
    lastFocus_ = Edit1;
    // Shown without being activated (started minimized), the window gives the guess box the
    // focus once the player comes to it.
    if (GetActiveWindow() == window_) {
        SetFocus(Edit1);
    }
}

// Gets the characters typed into the guess box from handleControlKey, and acts on Enter alone.
void TForm1::Edit1KeyPress(wchar_t key)
{
    if (key != play::kCarriageReturn) {
        return;
    }
    // Counted before the check, so a rejected entry counts too: two rejected entries and then the
    // winning one add 3.
    ++game::GameState.Attempts;

    const std::wstring typed = windowText(Edit1);
    const game::GuessCheck check = game::CheckGuess(narrow(typed));
    if (check.accepted) {
        enterGuess(check.value, typed);
    } else {
        showMessage(window_, widen(check.message));
    }
    // The box is emptied after a rejected guess as well as an accepted one, and takes the focus
    // back after any message. The text was read into typed beforehand, so the history still shows
    // what the player entered.
    emptyGuessBox();
    SetFocus(Edit1);
}

void TForm1::enterGuess(int32_t guess, const std::wstring& typed)
{
    const int32_t bulls = game::CountBulls(game::GameState.Secret, guess);
    const int32_t matches = game::CountMatches(game::GameState.Secret, guess);
    // The matches include the bulls, so the difference leaves the digits that are right but out of
    // place: 3 matches with 1 bull give 2.
    const std::wstring line = widen(play::guessLine(narrow(typed), bulls, matches - bulls));
    // The carriage return comes before the line, so the first entry of a game leaves an empty line
    // above it. setHistory also resizes the label, and shrinkHistoryToFit needs that new size to
    // judge the fit.
    setHistory(history() + L'\r' + line);
    shrinkHistoryToFit();
    announce(Label1, line);

    if (bulls == 4) {
        // The message is made before NewGame, while GameState still holds the attempts of the game
        // just won.
        showMessage(window_, widen(play::winMessage(game::GameState.Attempts)));
        setHistory({});
        game::NewGame();
    }
}

// Switches between playing and showing the answer, with Button1.Tag as the state. Both a click
// (WM_COMMAND) and Enter on the button (handleControlKey) lead here; a Tag other than 0 or 1 does
// nothing.
void TForm1::Button1Click()
{
    if (Button1.Tag == 1) {
        SetWindowTextW(Button1.handle, kGiveUpCaption);
        Button1.Tag = 0;
        setHistory({});
        emptyGuessBox();
        // Enabled before SetFocus below, since a disabled window cannot take the keyboard focus.
        EnableWindow(Edit1, TRUE);
        game::NewGame();
        announce(Button1.handle, kGiveUpCaption);
        SetFocus(Edit1);
    } else if (Button1.Tag == 0) {
        // The secret is read while the finished game is still in place; the next one starts only
        // at the following click.
        const std::wstring answer = widen(play::answerLine(game::GameState.Secret));
        setHistory(history() + L'\r' + answer);
        SetWindowTextW(Button1.handle, kContinueCaption);
        Button1.Tag = 1;
        emptyGuessBox();
        // The focus leaves the box before it is disabled, which would otherwise leave the
        // window with the focus nowhere.
        SetFocus(Button1.handle);
        EnableWindow(Edit1, FALSE);
        announce(Label1, answer + L". " + kContinueCaption);
    }
}

std::wstring TForm1::history() const
{
    return windowText(Label1);
}

// The label's own text is the only store of the history, so every change goes through here to keep
// the label's size in step with it.
void TForm1::setHistory(const std::wstring& history)
{
    SetWindowTextW(Label1, history.c_str());
    sizeHistoryToText();
}

// Measures with historyFont_, which must therefore be the font the label is using. SWP_NOMOVE
// keeps the label's top left corner where layOut put it.
void TForm1::sizeHistoryToText()
{
    const SIZE size = textSize(historyFont_.get(), history());
    const RECT place = childRect(Label1);
    SetWindowPos(Label1, nullptr, place.left, place.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void TForm1::shrinkHistoryToFit()
{
    // shrinkToFit gets the present size, a test for whether the label is still too tall, and a way
    // to apply another size. Clearing the history leaves the size as it is, so a size reached in
    // one game carries over to the next.
    historyPointSize_ = play::shrinkToFit(
        historyPointSize_,
        [this] {
            RECT client{};
            GetClientRect(window_, &client);
            // Both bottoms are in the window's client coordinates. A label ending at 700 in a
            // client area 690 high is too tall, while one ending exactly at 690 fits.
            return client.bottom < childRect(Label1).bottom;
        },
        [this](int pointSize) {
            UniqueFont smaller = arialFont(pointSize, dpi_);
            // The label gets the new font before the assignment below lets go of the old one, so
            // it never holds a freed handle. Measuring comes last because it reads historyFont_.
            setFont(Label1, smaller);
            historyFont_ = std::move(smaller);
            sizeHistoryToText();
        });
}

void TForm1::emptyGuessBox()
{
    SetWindowTextW(Edit1, L"");
}

// The controls are made without size or place, which layOut gives them afterwards.
void TForm1::createControls()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // In the order of the window's design. The prompt comes before the guess box, so that a
    // screen reader names the box by it; the box is first in tab order, the button second.
    Label1 =
        CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                        0, 0, 0, 0, window_, nullptr, instance, nullptr);
    Label2 = CreateWindowExW(0, WC_STATICW, L"Введите Ваше число:",
                             WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0, 0, 0,
                             window_, nullptr, instance, nullptr);
    Edit1 = CreateWindowExW(0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                            0, 0, 0, 0, window_, nullptr, instance, nullptr);
    // No limit on length but the system's own.
    SendMessageW(Edit1, EM_SETLIMITTEXT, 0, 0);
    Button1.handle = CreateWindowExW(0, WC_BUTTONW, kGiveUpCaption,
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                                     window_, nullptr, instance, nullptr);
    // Key messages go to the control that has the focus and not to its parent, so the form has to
    // step in at each control. The form travels along as the reference data that controlProc gets
    // back.
    SetWindowSubclass(Edit1, controlProc, kKeyboardSubclass, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(Button1.handle, controlProc, kKeyboardSubclass,
                      reinterpret_cast<DWORD_PTR>(this));
}

// Runs when the window is created and again whenever its DPI changes. Distances are written for 96
// pixels per inch and scaled from there: 424 becomes 636 at 144.
void TForm1::layOut()
{
    dpi_ = static_cast<int>(GetDpiForWindow(window_));
    const auto scaled = [this](int pixels) {
        return MulDiv(pixels, dpi_, 96);
    };

    historyFont_ = arialFont(historyPointSize_, dpi_);
    promptFont_ = arialFont(kPromptPointSize, dpi_);
    guessFont_ = arialFont(kGuessPointSize, dpi_, true);
    buttonFont_ = arialFont(kButtonPointSize, dpi_);
    setFont(Label1, historyFont_);
    setFont(Label2, promptFont_);
    setFont(Edit1, guessFont_);
    setFont(Button1.handle, buttonFont_);

    // Only the place matters here; sizeHistoryToText gives the label its size and keeps this
    // place.
    MoveWindow(Label1, scaled(424), 0, 0, 0, TRUE);
    sizeHistoryToText();
    const SIZE prompt = textSize(promptFont_.get(), windowText(Label2));
    MoveWindow(Label2, 0, scaled(24), prompt.cx, prompt.cy, TRUE);
    // A borderless box as high as its font's line and six thin borders.
    const int guessHeight =
        lineHeight(guessFont_.get()) + 6 * GetSystemMetricsForDpi(SM_CYBORDER, dpi_);
    MoveWindow(Edit1, scaled(274), scaled(8), scaled(129), guessHeight, TRUE);
    MoveWindow(Button1.handle, 0, scaled(432), scaled(193), scaled(57), TRUE);
}

void TForm1::fitToWorkArea()
{
    // A minimized window can wait, because restoring it passes through WM_WINDOWPOSCHANGING, which
    // gives it the work area.
    if (IsIconic(window_)) {
        return;
    }
    const RECT area = primaryWorkArea();
    SetWindowPos(window_, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// While the answer shows, the guess box is disabled and the focus stays on the button.
void TForm1::focusOtherControl(HWND from)
{
    const HWND other = from == Edit1 ? Button1.handle : Edit1;
    if (IsWindowEnabled(other) != FALSE) {
        SetFocus(other);
    }
}

// Returning true keeps the message from the control's own procedure; false passes it on.
bool TForm1::handleControlKey(HWND control, UINT message, WPARAM wParam)
{
    const bool button = control == Button1.handle;
    if (message == WM_KEYDOWN) {
        switch (wParam) {
        case VK_TAB:
            focusOtherControl(control);
            return true;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            // In the guess box the arrows are left to the edit control, which moves the caret with
            // them.
            if (button) {
                focusOtherControl(control);
            }
            return button;
        case VK_RETURN:
            // Enter in the guess box is not taken here: it arrives again as the character 13 in
            // WM_CHAR, where Edit1KeyPress enters the guess.
            if (button && !modifierHeld()) {
                Button1Click();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
    if (message == WM_CHAR) {
        // The characters of Tab, and of Enter and Escape on the button, would only beep.
        if (wParam == L'\t' || (button && (wParam == L'\r' || wParam == VK_ESCAPE))) {
            return true;
        }
        if (!button) {
            Edit1KeyPress(static_cast<wchar_t>(wParam));
        }
    }
    return false;
}

LRESULT CALLBACK TForm1::controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR /*id*/, DWORD_PTR form)
{
    auto* const self = reinterpret_cast<TForm1*>(form);
    // Remembered at every focus change between the controls, so that WM_ACTIVATE can give the
    // focus back to the right one.
    if (message == WM_SETFOCUS) {
        self->lastFocus_ = control;
    }
    if (self->handleControlKey(control, message, wParam)) {
        return 0;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The form is tied to the window this early because WM_CREATE, handled before CreateWindowExW
    // returns, already needs window_ as the parent of the controls.
    if (message == WM_NCCREATE) {
        auto* const form =
            static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* const form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE, when there is no form to
    // handle them yet.
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = form->handleMessage(message, wParam, lParam);
    // The last message a window gets. The form is untied only after handleMessage, which still
    // passes window_ to DefWindowProcW.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
    }
    return result;
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        layOut();
        fitToWorkArea();
        return 0;
    // Sent for the labels, and also for an edit box while it is disabled. The returned brush
    // paints the background behind the text; stock brushes need no deleting.
    case WM_CTLCOLORSTATIC: {
        const auto control = reinterpret_cast<HWND>(lParam);
        const auto dc = reinterpret_cast<HDC>(wParam);
        if (control == Edit1) { // disabled
            SetBkColor(dc, kWhite);
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
        SetTextColor(dc, control == Label1 ? kLime : kWhite);
        SetBkColor(dc, RGB(0, 0, 0));
        return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    }
    case WM_CTLCOLOREDIT: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, kRed);
        SetBkColor(dc, kWhite);
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_COMMAND:
        // Mouse clicks and the space bar arrive this way, as the button's own notification.
        if (HIWORD(wParam) == BN_CLICKED && reinterpret_cast<HWND>(lParam) == Button1.handle) {
            Button1Click();
        }
        return 0;
    case WM_GETMINMAXINFO: {
        // Maximized, the window is the work area too, not the screen with its borders hanging
        // over the edges. The place is given within the primary monitor.
        auto* const limits = reinterpret_cast<MINMAXINFO*>(lParam);
        const RECT area = primaryWorkArea();
        limits->ptMaxPosition = {area.left, area.top};
        limits->ptMaxSize = {area.right - area.left, area.bottom - area.top};
        // The tracking limit caps the window's size, so it is raised where it is smaller than the
        // work area and otherwise left alone.
        limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, limits->ptMaxSize.x);
        limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, limits->ptMaxSize.y);
        return 0;
    }
    case WM_WINDOWPOSCHANGING: {
        // Every move and size change, whoever makes it (a border drag, maximizing, restoring,
        // snapping), ends at the work area; a minimized window is left where the system puts it.
        auto* const place = reinterpret_cast<WINDOWPOS*>(lParam);
        // Changes of neither place nor size, such as showing, hiding or a new stacking order, pass
        // untouched.
        if ((place->flags & SWP_NOMOVE) != 0 && (place->flags & SWP_NOSIZE) != 0) {
            return 0;
        }
        if (IsIconic(window_) == FALSE) {
            const RECT area = primaryWorkArea();
            place->x = area.left;
            place->y = area.top;
            place->cx = area.right - area.left;
            place->cy = area.bottom - area.top;
            // With a flag left set, the system would ignore the matching values: a plain move
            // carries SWP_NOSIZE, and the width and height above would be lost.
            place->flags &= ~static_cast<UINT>(SWP_NOMOVE | SWP_NOSIZE);
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        // shownOnce_ keeps FormShow to the first showing, so hiding and showing the window again
        // does not repeat it.
        if ((reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0 && !shownOnce_) {
            shownOnce_ = true;
            FormShow();
        }
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_SYSCOMMAND:
        // The move command, by the system menu or by dragging the title bar, is ignored.
        if ((wParam & 0xFFF0) == SC_MOVE) {
            return 0;
        }
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
        // A panel that comes, goes or moves, or another resolution.
        fitToWorkArea();
        return 0;
    case WM_DPICHANGED:
        // New fonts and places come first and then the window's size, since the fit of the history
        // depends on both.
        layOut();
        fitToWorkArea();
        shrinkHistoryToFit();
        return 0;
    case WM_ACTIVATE:
        // Back to the control that last had the focus, as a dialog does.
        if (LOWORD(wParam) == WA_INACTIVE) {
            return 0;
        }
        if (lastFocus_ != nullptr && IsWindowEnabled(lastFocus_) != FALSE) {
            SetFocus(lastFocus_);
            return 0;
        }
        // With no control able to take the focus, the default handling gives it to the window
        // itself.
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "form_fixture.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <ostream>
#include <thread>

#include "game/game.h"
#include "win32/message_box.h"
#include "win32/text.h"

namespace {

using namespace std::chrono_literals;

void sendInputs(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void pressKeyFromAnyThread(WORD key)
{
    sendInputs({keyInput(key, false), keyInput(key, true)});
}

INPUT mouseInput(POINT point, DWORD flags)
{
    // Absolute positions run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(point.x, 65535, width - 1);
    input.mi.dy = MulDiv(point.y, 65535, height - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// A visible box owned by the window, or nothing.
HWND openBox(HWND owner)
{
    HWND box = nullptr;
    while ((box = FindWindowExW(nullptr, box, kMessageBoxClass, nullptr)) != nullptr) {
        if (GetWindow(box, GW_OWNER) == owner && IsWindowVisible(box) != FALSE) {
            return box;
        }
    }
    return nullptr;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace

RECT systemWorkArea()
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom
               << ')';
}

void FormTest::SetUp()
{
    form_ = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
    ShowWindow(form_->handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form_->handle());
    pump();
    ASSERT_EQ(GetForegroundWindow(), form_->handle());
}

void FormTest::TearDown()
{
    form_.reset();
    pump();
}

int FormTest::dpi() const
{
    return static_cast<int>(GetDpiForWindow(form_->handle()));
}

void FormTest::pump()
{
    // Bounded, in case something keeps sending messages for ever.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            // The window posts the end of the program when it goes; the next test goes on.
            if (message.message != WM_QUIT) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT) == WAIT_TIMEOUT) {
            return;
        }
    }
}

bool FormTest::pumpUntil(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            if (message.message != WM_QUIT) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void FormTest::typeText(std::wstring_view text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    if (!inputs.empty()) {
        sendInputs(inputs);
    }
    pump();
}

void FormTest::pressKey(WORD key, bool shift)
{
    std::vector<INPUT> inputs;
    if (shift) {
        inputs.push_back(keyInput(VK_SHIFT, false));
    }
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    if (shift) {
        inputs.push_back(keyInput(VK_SHIFT, true));
    }
    sendInputs(inputs);
    pump();
}

void FormTest::clickAt(POINT point)
{
    sendInputs({mouseInput(point, 0), mouseInput(point, MOUSEEVENTF_LEFTDOWN),
                mouseInput(point, MOUSEEVENTF_LEFTUP)});
}

void FormTest::dragFrom(POINT from, POINT to)
{
    const POINT half{(from.x + to.x) / 2, (from.y + to.y) / 2};
    sendInputs({mouseInput(from, 0), mouseInput(from, MOUSEEVENTF_LEFTDOWN), mouseInput(half, 0),
                mouseInput(to, 0), mouseInput(to, MOUSEEVENTF_LEFTUP)});
}

std::vector<SeenBox> FormTest::boxesDuring(const std::function<void()>& action, Dismissal dismissal)
{
    std::vector<SeenBox> seen;
    std::mutex seenLock;
    std::atomic<bool> done{false};
    const HWND owner = form_->handle();
    // The boxes are modal: while one is up, this thread is inside it, so another dismisses it.
    std::thread watcher([&] {
        HWND last = nullptr; // seen once, however long it stays
        while (!done) {
            const HWND box = openBox(owner);
            if (box == nullptr || box == last ||
                !waitFor([box] { return GetForegroundWindow() == box; }, 5s)) {
                std::this_thread::sleep_for(10ms);
                continue;
            }
            last = box;
            SeenBox found;
            found.title = windowText(box);
            HWND child = nullptr;
            while ((child = FindWindowExW(box, child, L"Static", nullptr)) != nullptr) {
                found.text += windowText(child);
            }
            RECT outer{};
            GetWindowRect(box, &outer);
            const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
            const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
            found.centredOnScreen = std::abs(outer.left + outer.right - screenWidth) <= 1 &&
                                    std::abs(outer.top + outer.bottom - screenHeight) <= 1;
            found.ownerDisabled = IsWindowEnabled(owner) == FALSE;
            found.history = windowText(form_->Label1);
            {
                const std::lock_guard lock(seenLock);
                seen.push_back(found);
            }
            switch (dismissal) {
            case Dismissal::Enter:
                pressKeyFromAnyThread(VK_RETURN);
                break;
            case Dismissal::Escape:
                pressKeyFromAnyThread(VK_ESCAPE);
                break;
            case Dismissal::ClickOk: {
                RECT ok{};
                GetWindowRect(GetDlgItem(box, IDOK), &ok);
                clickAt({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
                break;
            }
            case Dismissal::CloseButton:
                PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
                break;
            }
            const bool dismissed = waitFor([box] { return IsWindow(box) == FALSE; }, 5s);
            {
                const std::lock_guard lock(seenLock);
                seen.back().dismissed = dismissed;
            }
            // A box left up would hold the test inside it for ever.
            if (!dismissed) {
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                waitFor([box] { return IsWindow(box) == FALSE; }, 5s);
            }
        }
    });
    action();
    pump();
    done = true;
    watcher.join();
    for (const SeenBox& box : seen) {
        EXPECT_TRUE(box.dismissed) << "a box was not dismissed by the way asked";
    }
    return seen;
}

std::vector<SeenBox> FormTest::enter(std::wstring_view text, Dismissal dismissal)
{
    typeText(text);
    return boxesDuring([] { pressKey(VK_RETURN); }, dismissal);
}

std::wstring FormTest::text(HWND control) const
{
    return windowText(control);
}

RECT FormTest::placeOf(HWND control) const
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, form_->handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT FormTest::clientRect() const
{
    RECT rect{};
    GetClientRect(form_->handle(), &rect);
    return rect;
}

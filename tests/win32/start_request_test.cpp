// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// Starts the game as Windows starts a program from a shortcut, with a request for how its window
// is first shown, and looks at the window it shows.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

std::wstring gameExecutable;

struct Request {
    WORD showWindow;
    const char* name;
    bool maximized;
    bool minimized;
    bool activated;
};

void PrintTo(const Request& request, std::ostream* out)
{
    *out << request.name;
}

struct Found {
    DWORD process;
    HWND window;
};

BOOL CALLBACK findGameWindow(HWND window, LPARAM lParam)
{
    auto* const found = reinterpret_cast<Found*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[32]{};
    GetClassNameW(window, className, 32);
    if (process == found->process && std::wstring(className) == L"TForm1" &&
        IsWindowVisible(window) != FALSE) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

class StartRequest : public testing::TestWithParam<Request> {};

TEST_P(StartRequest, ShowsTheWindowAsAsked)
{
    const Request& request = GetParam();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = request.showWindow;
    PROCESS_INFORMATION game{};
    std::wstring commandLine = L"\"" + gameExecutable + L"\"";
    ASSERT_NE(CreateProcessW(gameExecutable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &game),
              FALSE);
    WaitForInputIdle(game.hProcess, 10000);
    Found found{game.dwProcessId, nullptr};
    for (int tries = 0; tries < 500 && found.window == nullptr; ++tries) {
        EnumWindows(findGameWindow, reinterpret_cast<LPARAM>(&found));
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(found.window, nullptr);
    std::this_thread::sleep_for(300ms); // whatever the window does after its first show

    EXPECT_EQ(IsZoomed(found.window) != FALSE, request.maximized);
    EXPECT_EQ(IsIconic(found.window) != FALSE, request.minimized);
    EXPECT_EQ(GetForegroundWindow() == found.window, request.activated);
    if (!request.minimized) {
        RECT outer{};
        GetWindowRect(found.window, &outer);
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        EXPECT_TRUE(EqualRect(&outer, &area) != FALSE);
    }
    wchar_t caption[64]{};
    GetWindowTextW(found.window, caption, 64);
    EXPECT_EQ(std::wstring(caption), L"Быки и коровы");

    PostMessageW(found.window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(game.hProcess, 10000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(game.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0U);
    CloseHandle(game.hThread);
    CloseHandle(game.hProcess);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, StartRequest,
    testing::Values(Request{SW_SHOWNORMAL, "normal", false, false, true},
                    Request{SW_SHOWMAXIMIZED, "maximized", true, false, true},
                    Request{SW_SHOWMINNOACTIVE, "minimizedWithoutActivating", false, true, false},
                    // Any other request shows the window normally.
                    Request{SW_SHOWMINIMIZED, "minimized", false, false, true},
                    Request{SW_HIDE, "hidden", false, false, true},
                    Request{SW_SHOWNOACTIVATE, "notActivated", false, false, true}));

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        return 2;
    }
    const std::string path = argv[1];
    gameExecutable.assign(path.begin(), path.end());
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// Starts the game as Windows starts a program from a shortcut, with a request for how its window
// is first shown, and looks at the window it shows.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

// Runs the built game as a separate process and checks its window, its exit code and the resources
// in its file. main stores the path here from the command line before any test runs, and both
// fixtures depend on it. StartRequest launches the game once per Request, polls with
// findGameWindow until the window is visible, inspects it and closes it. Executable maps the same
// file as data and reads its manifest, icon group and version without running it.
std::wstring gameExecutable;

// A show request passed at start-up, and the state the window should be in afterwards. The three
// flags describe the result, which need not match the request: SW_HIDE still expects a visible,
// active window.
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

// Carries data both ways through EnumWindows: the caller fills process, and the callback fills
// window, which stays null until there is a match.
struct Found {
    DWORD process;
    HWND window;
};

// Returning FALSE ends the enumeration at the first match, and TRUE moves on to the next window.
// The process id keeps out another running copy of the game, and the visibility check makes the
// caller go on polling until the window has been shown.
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
    // Without this flag wShowWindow is ignored and every case would start alike.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = request.showWindow;
    PROCESS_INFORMATION game{};
    // CreateProcessW may write to the command line, so it gets a modifiable buffer instead of a
    // literal. The quotes keep a path with spaces together as one argument.
    std::wstring commandLine = L"\"" + gameExecutable + L"\"";
    ASSERT_NE(CreateProcessW(gameExecutable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &game),
              FALSE);
    WaitForInputIdle(game.hProcess, 10000);
    Found found{game.dwProcessId, nullptr};
    // Being idle does not prove that the window is up, so it is looked for up to 500 times, 20 ms
    // apart: about ten seconds.
    for (int tries = 0; tries < 500 && found.window == nullptr; ++tries) {
        EnumWindows(findGameWindow, reinterpret_cast<LPARAM>(&found));
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(found.window, nullptr);
    std::this_thread::sleep_for(300ms); // whatever the window does after its first show

    EXPECT_EQ(IsZoomed(found.window) != FALSE, request.maximized);
    EXPECT_EQ(IsIconic(found.window) != FALSE, request.minimized);
    EXPECT_EQ(GetForegroundWindow() == found.window, request.activated);
    // A minimized window has no useful rectangle to compare. In the other cases the window fills
    // the work area exactly, maximized or not.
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

    // Posted rather than sent, so the test does not block inside the other process; the wait below
    // has a time limit instead.
    PostMessageW(found.window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(game.hProcess, 10000), WAIT_OBJECT_0);
    // Starts as a failure, so that a call that leaves it unset cannot pass for a normal exit.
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

// The executable's own resources, read from the file as Windows reads them.
class Executable : public testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data, so none of the game's code runs in the test process, while resource
        // lookups still work.
        module_ = LoadLibraryExW(gameExecutable.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override { FreeLibrary(module_); }

    // Copies the bytes out, so the result does not depend on the module staying loaded. A resource
    // that is not there gives an empty string, which the callers' checks then reject.
    std::string resource(LPCWSTR type, LPCWSTR name) const
    {
        const HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr) {
            return {};
        }
        const auto* const data =
            static_cast<const char*>(LockResource(LoadResource(module_, found)));
        // The size is passed because resource data may hold zero bytes and need not end in one.
        return std::string(data, SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(Executable, AsksForPerMonitorScalingAndTheRunningWindowsControls)
{
    const std::string manifest = resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
    EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                            "WindowsSettings\">PerMonitorV2</dpiAwareness>"),
              std::string::npos);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
}

TEST_F(Executable, CarriesItsIconAtFourSizesAndItsVersion)
{
    // A group icon: a header of three words, then one 14-byte entry per picture.
    const std::string icons = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
    ASSERT_GE(icons.size(), 6U);
    // The third word is the count, low byte first: bytes 4 and 0 give 4 | 0 << 8 = 4. The casts
    // keep bytes above 127 from turning negative.
    const int count = static_cast<unsigned char>(icons[4]) | static_cast<unsigned char>(icons[5])
                                                                 << 8;
    ASSERT_EQ(count, 4);
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        // Each entry begins with its width, so the second picture's is at 6 + 14 = 20. One byte
        // cannot hold 256, which the format writes as 0.
        const int width = static_cast<unsigned char>(icons[6 + 14 * static_cast<size_t>(i)]);
        widths.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(widths, (std::vector<int>{16, 32, 48, 256}));

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(gameExecutable.c_str(), &ignored);
    ASSERT_GT(size, 0U);
    std::vector<char> version(size);
    ASSERT_NE(GetFileVersionInfoW(gameExecutable.c_str(), 0, size, version.data()), FALSE);
    wchar_t* description = nullptr;
    UINT length = 0;
    // On success description points into version's buffer and is not freed separately, so the
    // vector must outlive its use. The middle part of the path selects the string block by
    // language and code page.
    ASSERT_NE(VerQueryValueW(version.data(), L"\\StringFileInfo\\041904B0\\FileDescription",
                             reinterpret_cast<void**>(&description), &length),
              FALSE);
    EXPECT_EQ(std::wstring(description), L"bulls-and-cows");
}

} // namespace

int main(int argc, char** argv)
{
    // Goes first because it removes GoogleTest's own options from argv, leaving the game's path as
    // argv[1].
    testing::InitGoogleTest(&argc, argv);
    // With no path there is nothing to start or read, so the program exits with 2 before running a
    // test.
    if (argc < 2) {
        return 2;
    }
    const std::string path = argv[1];
    gameExecutable.assign(path.begin(), path.end());
    return RUN_ALL_TESTS();
}

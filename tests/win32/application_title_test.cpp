// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <string>

#include <gtest/gtest.h>

#include "win32/application_title.h"

namespace {

struct Title {
    std::wstring path;
    std::wstring title;
};

class ApplicationTitle : public testing::TestWithParam<Title> {};

TEST_P(ApplicationTitle, IsTheFileNameToItsFirstFullStopWithTheRestInLowerCase)
{
    EXPECT_EQ(applicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitle,
    testing::Values(Title{L"C:\\Games\\MyGame.Test.exe", L"Mygame"},
                    Title{L"C:\\Program Files\\Bulls and Cows\\bulls-and-cows.exe",
                          L"bulls-and-cows"},
                    Title{L"D:/games/BULLS.EXE", L"Bulls"},
                    Title{L"\\\\server\\share\\ИГРА.exe", L"Игра"},
                    Title{L"C:\\a.b\\NoStop", L"Nostop"}, Title{L"C:\\.hidden.exe", L""},
                    Title{L"\U0001D400BC.exe", L"\U0001D400bc"}));

TEST(RunningApplicationTitle, IsThatOfThisExecutable)
{
    EXPECT_EQ(applicationTitle(), L"win32_window_tests");
}

} // namespace

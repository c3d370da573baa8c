// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// Every score that two numbers of four different digits can have, as (bulls, cows), and its
// wording, written out apart from the rules' own code.
inline const std::map<std::pair<int32_t, int32_t>, std::string> kReachableVerdicts = {
    {{0, 0}, "ничего подобного!"},
    {{0, 1}, "1 корова"},
    {{0, 2}, "2 коровы"},
    {{0, 3}, "3 коровы"},
    {{0, 4}, "4 коровы"},
    {{1, 0}, "1 бык"},
    {{1, 1}, "1 бык, 1 корова"},
    {{1, 2}, "1 бык, 2 коровы"},
    {{1, 3}, "1 бык, 3 коровы"},
    {{2, 0}, "2 быка"},
    {{2, 1}, "2 быка, 1 корова"},
    {{2, 2}, "2 быка, 2 коровы"},
    {{3, 0}, "3 быка"},
    {{4, 0}, "4 быка"},
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "win32/application_title.h"

#include <windows.h>

std::wstring applicationTitle(std::wstring_view executablePath)
{
    const size_t folderEnd = executablePath.find_last_of(L"\\/:");
    std::wstring name(folderEnd == std::wstring_view::npos ? executablePath
                                                           : executablePath.substr(folderEnd + 1));
    name = name.substr(0, name.find(L'.'));
    if (name.empty()) {
        return name;
    }
    // The first character keeps its case, even when it takes two UTF-16 units.
    const size_t first = IS_HIGH_SURROGATE(name.front()) && name.size() > 1 ? 2 : 1;
    CharLowerBuffW(name.data() + first, static_cast<DWORD>(name.size() - first));
    return name;
}

std::wstring applicationTitle()
{
    // Long paths can exceed MAX_PATH; the buffer grows until the whole path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return applicationTitle(path);
        }
        path.resize(path.size() * 2);
    }
}

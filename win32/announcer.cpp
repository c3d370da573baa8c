// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "win32/announcer.h"

#include <string>

#include <oleauto.h>
#include <unknwn.h>

namespace {

// From uiautomationcoreapi.h of the Windows 10 SDK; MinGW-w64's headers lack the notification.
enum NotificationKind { NotificationKindActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessingAll = 2 };
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, NotificationKind, NotificationProcessing,
                                                BSTR, BSTR);

// Both pointers are null until looked up, and announce goes ahead only when it has both.
struct UiAutomation {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseNotification = nullptr;
};

// Looks the functions up on the first call and keeps the result for later ones. The library is not
// freed here, so the pointers stay usable afterwards.
const UiAutomation& uiAutomation()
{
    static const UiAutomation functions = [] {
        UiAutomation found;
        // From the system folder only, never from beside the executable.
        const HMODULE library =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        // A missing library leaves both pointers null, and a missing export leaves its own null;
        // linking to them directly would instead stop the program from starting.
        if (library != nullptr) {
            found.hostProvider = reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void*>(GetProcAddress(library, "UiaHostProviderFromHwnd")));
            found.raiseNotification = reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void*>(GetProcAddress(library, "UiaRaiseNotificationEvent")));
        }
        return found;
    }();
    return functions;
}

} // namespace

void announce(HWND control, std::wstring_view text)
{
    const UiAutomation& uia = uiAutomation();
    if (uia.hostProvider == nullptr || uia.raiseNotification == nullptr) {
        return;
    }
    // A successful call hands over a reference, which the Release at the end gives back.
    IUnknown* provider = nullptr;
    if (FAILED(uia.hostProvider(control, &provider)) || provider == nullptr) {
        return;
    }
    // SysAllocString reads up to a null character, which a string_view need not have at its end.
    const std::wstring copy(text);
    const BSTR displayString = SysAllocString(copy.c_str());
    const BSTR activityId = SysAllocString(L"BullsAndCows.Announcement");
    // The result is ignored, so a failed announcement goes unreported. Both strings remain this
    // function's to free.
    uia.raiseNotification(provider, NotificationKindActionCompleted, NotificationProcessingAll,
                          displayString, activityId);
    SysFreeString(activityId);
    SysFreeString(displayString);
    provider->Release();
}

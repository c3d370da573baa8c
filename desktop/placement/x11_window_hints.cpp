// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/x11_window_hints.h"

#include <algorithm>
#include <array>

#include <xcb/xcb_icccm.h>

#include <QWidget>

#include "desktop/placement/x11_connection.h"

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
using MotifHints = std::array<uint32_t, 5>;
constexpr uint32_t kFunctionsGiven = 1U << 0U;
constexpr uint32_t kDecorationsGiven = 1U << 1U;
constexpr uint32_t kAllFunctions = 1U << 0U; // with it, the functions listed are those left out
constexpr uint32_t kEveryFunction = 0x3eU;   // resize, move, minimize, maximize, close
constexpr uint32_t kMove = 1U << 2U;

struct WrittenHints {
    MotifHints hints{};
    bool ofTheirType = false; // window managers read only hints of the type named after them
};

WrittenHints motifHints(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t atom = x11MotifHintsAtom();
    // Of whatever type another client wrote them: read as of the right type only, they would
    // seem empty, and their rewrite would lose the decorations Qt chose.
    const X11Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 5),
        nullptr));
    WrittenHints written;
    if (!reply || reply->format != 32) {
        return written;
    }
    const auto* const values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<size_t>(xcb_get_property_value_length(reply.get()) / 4);
    std::copy_n(values, std::min(count, written.hints.size()), written.hints.begin());
    written.ofTheirType = reply->type == atom;
    return written;
}

// The functions the hints allow, spelled out.
uint32_t allowedFunctions(const MotifHints& hints)
{
    if ((hints[0] & kFunctionsGiven) == 0) {
        return kEveryFunction;
    }
    return (hints[1] & kAllFunctions) != 0 ? kEveryFunction & ~hints[1] : hints[1];
}

} // namespace

X11Decorations x11Decorations(const QWidget* window)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return {};
    }
    const MotifHints hints = motifHints(connection, id).hints;
    return {.given = (hints[0] & kDecorationsGiven) != 0, .decorations = hints[2]};
}

void x11ForbidMove(const QWidget* window, const X11Decorations& decorations)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return;
    }
    auto [hints, ofTheirType] = motifHints(connection, id);
    const X11Decorations written{.given = (hints[0] & kDecorationsGiven) != 0,
                                 .decorations = hints[2]};
    if ((allowedFunctions(hints) & kMove) == 0 && (hints[0] & kFunctionsGiven) != 0 &&
        ofTheirType && written == decorations) {
        return;
    }
    hints[1] = allowedFunctions(hints) & ~kMove;
    hints[0] |= kFunctionsGiven;
    hints[0] = decorations.given ? hints[0] | kDecorationsGiven : hints[0] & ~kDecorationsGiven;
    hints[2] = decorations.decorations;
    const xcb_atom_t atom = x11MotifHintsAtom();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32,
                        static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

bool x11AllowEverySize(const QWidget* window)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return false;
    }
    xcb_size_hints_t hints{};
    if (xcb_icccm_get_wm_normal_hints_reply(
            connection, xcb_icccm_get_wm_normal_hints(connection, id), &hints, nullptr) == 0) {
        return false;
    }
    // Every field that limits the size: the base size only counts where the steps start from.
    constexpr uint32_t kSizeLimits = XCB_ICCCM_SIZE_HINT_P_MIN_SIZE |
                                     XCB_ICCCM_SIZE_HINT_P_MAX_SIZE |
                                     XCB_ICCCM_SIZE_HINT_P_RESIZE_INC |
                                     XCB_ICCCM_SIZE_HINT_P_ASPECT | XCB_ICCCM_SIZE_HINT_BASE_SIZE;
    // Qt gives a top-level window static gravity: the positions it asks for are the client
    // area's, and so are those the window is placed at.
    const bool staticGravity = (hints.flags & XCB_ICCCM_SIZE_HINT_P_WIN_GRAVITY) != 0 &&
                               hints.win_gravity == XCB_GRAVITY_STATIC;
    if ((hints.flags & kSizeLimits) == 0 && staticGravity) {
        return false;
    }
    hints.flags &= ~kSizeLimits;
    xcb_icccm_size_hints_set_win_gravity(&hints, XCB_GRAVITY_STATIC);
    xcb_icccm_set_wm_normal_hints(connection, id, &hints);
    xcb_flush(connection);
    return true;
}

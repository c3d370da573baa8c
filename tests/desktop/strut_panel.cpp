// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// A panel for the desktop tests: a dock window along the bottom of the screen that reserves its
// height as a strut, so the work area is smaller than the screen. Usage: strut_panel HEIGHT
// [LEFT WIDTH], the last two for a panel along a part of the bottom edge only (one monitor's).
// It prints "ready" once the strut is set and runs until it is killed.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

int main(int argc, char* argv[])
{
    const int height = argc > 1 ? std::atoi(argv[1]) : 30;
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0 || height <= 0) {
        std::fputs("strut_panel: no X display or a bad height\n", stderr);
        return 1;
    }
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto left = static_cast<int16_t>(argc > 3 ? std::atoi(argv[2]) : 0);
    const auto width =
        static_cast<uint16_t>(argc > 3 ? std::atoi(argv[3]) : screen->width_in_pixels);
    const auto top = static_cast<int16_t>(screen->height_in_pixels - height);

    const xcb_window_t window = xcb_generate_id(connection);
    const std::array<uint32_t, 1> background{0x404040};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, left, top, width,
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, background.data());

    const xcb_atom_t dock = atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge
    const std::array<uint32_t, 12> strut{0,
                                         0,
                                         0,
                                         static_cast<uint32_t>(height),
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         static_cast<uint32_t>(left),
                                         static_cast<uint32_t>(left + width - 1)};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut.data());
    // Where the panel stands, as a user would have put it: without this, window managers place
    // it wherever they see fit (openbox in the middle of the screen, across the game).
    struct {
        uint32_t flags, x, y, width, height, minWidth, minHeight, maxWidth, maxHeight;
        uint32_t widthIncrement, heightIncrement, minAspect[2], maxAspect[2], baseWidth, baseHeight,
            gravity;
    } sizeHints{};
    constexpr uint32_t kUserPosition = 1U << 0U;
    constexpr uint32_t kUserSize = 1U << 1U;
    constexpr uint32_t kMinSize = 1U << 4U;
    constexpr uint32_t kMaxSize = 1U << 5U;
    sizeHints.flags = kUserPosition | kUserSize | kMinSize | kMaxSize;
    sizeHints.x = static_cast<uint32_t>(left);
    sizeHints.y = static_cast<uint32_t>(top);
    sizeHints.width = sizeHints.minWidth = sizeHints.maxWidth = width;
    sizeHints.height = sizeHints.minHeight = sizeHints.maxHeight = static_cast<uint32_t>(height);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, sizeof sizeHints / 4, &sizeHints);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    std::puts("ready");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}

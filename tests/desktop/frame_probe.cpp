// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// For the desktop tests: the frame the window manager says it will put around a new window
// before the window is mapped (EWMH's _NET_REQUEST_FRAME_EXTENTS), as the game asks for it.
// Usage: frame_probe SECONDS. Prints "left right top bottom", or "none" when the window manager
// has not answered within that time. Through libxcb, as the game connects: Xlib for Python reads
// an authority file only from its own environment, which mutter's Xwayland needs, and finds a
// server by its socket file, which mutter's Xwayland now and then left unanswered.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("frame_probe: no X display\n", stderr);
        return 1;
    }
    xcb_ewmh_connection_t ewmh{};
    if (xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(connection, &ewmh), nullptr) == 0) {
        std::fputs("frame_probe: no EWMH atoms\n", stderr);
        return 1;
    }
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 400, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_ewmh_request_frame_extents(&ewmh, 0, window);
    xcb_flush(connection);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    int found = 0;
    xcb_ewmh_get_extents_reply_t extents{};
    while ((found = xcb_ewmh_get_frame_extents_reply(
                &ewmh, xcb_ewmh_get_frame_extents(&ewmh, window), &extents, nullptr)) == 0 &&
           Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (found == 0) {
        std::puts("none");
    } else {
        std::printf("%u %u %u %u\n", extents.left, extents.right, extents.top, extents.bottom);
    }
    xcb_ewmh_connection_wipe(&ewmh);
    xcb_disconnect(connection);
    return 0;
}

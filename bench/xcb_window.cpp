// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// The lowest floor for the start-up comparison: a window made with xcb alone, filled white on
// each expose, as large as the screen.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <unistd.h>
#include <xcb/xcb.h>

int main()
{
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        return 1;
    }
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_EXPOSURE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0,
                      screen->width_in_pixels, screen->height_in_pixels, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                      &events);
    // The start-up timer knows a program's window by its process id.
    xcb_intern_atom_reply_t* const pidAtom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen("_NET_WM_PID"), "_NET_WM_PID"),
        nullptr);
    if (pidAtom == nullptr) {
        return 1;
    }
    const auto pid = static_cast<uint32_t>(getpid());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pidAtom->atom, XCB_ATOM_CARDINAL,
                        32, 1, &pid);
    std::free(pidAtom);
    const xcb_gcontext_t white = xcb_generate_id(connection);
    xcb_create_gc(connection, white, window, XCB_GC_FOREGROUND, &screen->white_pixel);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    while (xcb_generic_event_t* const event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7fU) == XCB_EXPOSE) {
            const xcb_rectangle_t all{0, 0, screen->width_in_pixels, screen->height_in_pixels};
            xcb_poly_fill_rectangle(connection, window, white, 1, &all);
            xcb_flush(connection);
        }
        std::free(event);
    }
    return 0;
}

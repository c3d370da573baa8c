// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/x11_frame.h"

#include <algorithm>
#include <array>
#include <span>
#include <thread>

#include <QWidget>

#include "desktop/placement/x11_connection.h"

namespace {

struct FrameExtents {
    QMargins margins;
    bool believable = true;
};

// The frame extents the window manager wrote, if any. Any client may write them: sides that
// together leave nothing of the screen for the client, or a value of another type or length, are
// no frame of the window manager's.
std::optional<FrameExtents> frameExtentsReply(xcb_ewmh_connection_t* ewmh,
                                              xcb_get_property_cookie_t cookie)
{
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(ewmh->connection, cookie, nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_ewmh_get_extents_reply_t extents{};
    if (xcb_ewmh_get_frame_extents_from_reply(&extents, reply.get()) == 0) {
        return FrameExtents{.margins = {}, .believable = false};
    }
    const xcb_screen_t* const screen = ewmh->screens[0];
    if (uint64_t{extents.left} + extents.right >= screen->width_in_pixels ||
        uint64_t{extents.top} + extents.bottom >= screen->height_in_pixels) {
        return FrameExtents{.margins = {}, .believable = false};
    }
    return FrameExtents{
        .margins = QMargins(static_cast<int>(extents.left), static_cast<int>(extents.top),
                            static_cast<int>(extents.right), static_cast<int>(extents.bottom)),
        .believable = true};
}

// Whether a reply that lists atoms (_NET_SUPPORTED, _NET_WM_STATE) holds each of these.
template <size_t N>
std::array<bool, N> atomsReplyHolds(xcb_ewmh_connection_t* ewmh, xcb_get_property_cookie_t cookie,
                                    const std::array<xcb_atom_t, N>& wanted)
{
    std::array<bool, N> held{};
    xcb_ewmh_get_atoms_reply_t atoms{};
    if (xcb_ewmh_get_atoms_reply(ewmh, cookie, &atoms, nullptr) == 0) {
        return held;
    }
    const std::span<const xcb_atom_t> listed(atoms.atoms, atoms.atoms_len);
    std::ranges::transform(wanted, held.begin(), [&listed](xcb_atom_t atom) {
        return std::ranges::find(listed, atom) != listed.end();
    });
    xcb_ewmh_get_atoms_reply_wipe(&atoms);
    return held;
}

} // namespace

std::optional<X11Frame> x11FrameOf(const QWidget* window)
{
    xcb_ewmh_connection_t* const ewmh = x11Ewmh();
    const xcb_window_t id = x11WindowOf(window);
    if (ewmh == nullptr || id == 0) {
        return std::nullopt;
    }

    // All four questions go out at once: one wait for the server instead of four.
    xcb_connection_t* const connection = ewmh->connection;
    const xcb_window_t root = ewmh->screens[0]->root;
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    const xcb_translate_coordinates_cookie_t originCookie =
        xcb_translate_coordinates(connection, id, root, 0, 0);
    const xcb_get_property_cookie_t extentsCookie = xcb_ewmh_get_frame_extents(ewmh, id);
    const xcb_get_property_cookie_t stateCookie = xcb_ewmh_get_wm_state(ewmh, id);
    const X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    X11Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, originCookie, nullptr));
    const std::optional<FrameExtents> extents = frameExtentsReply(ewmh, extentsCookie);
    const auto [vertically, horizontally] = atomsReplyHolds(
        ewmh, stateCookie,
        std::array{ewmh->_NET_WM_STATE_MAXIMIZED_VERT, ewmh->_NET_WM_STATE_MAXIMIZED_HORZ});
    if (geometry && geometry->root != root) {
        // A window on another X screen than the first: its own root is the reference.
        origin.reset(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    }
    if (!geometry || !origin || (extents && !extents->believable)) {
        return std::nullopt;
    }

    X11Frame frame;
    frame.borders = extents ? extents->margins : QMargins();
    frame.outer = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height)
                      .marginsAdded(frame.borders);
    frame.partlyMaximized = vertically != horizontally;
    return frame;
}

bool x11RequestFrameExtents(const QWidget* window)
{
    xcb_ewmh_connection_t* const ewmh = x11Ewmh();
    const xcb_window_t id = x11WindowOf(window);
    if (ewmh == nullptr || id == 0) {
        return false;
    }
    // The request goes out together with the question whether the window manager knows it: a
    // window manager that does not just ignores it.
    const xcb_get_property_cookie_t supportedCookie = xcb_ewmh_get_supported(ewmh, 0);
    xcb_ewmh_request_frame_extents(ewmh, 0, id);
    xcb_flush(ewmh->connection);
    return atomsReplyHolds(ewmh, supportedCookie, std::array{ewmh->_NET_REQUEST_FRAME_EXTENTS})[0];
}

std::optional<QMargins> x11AwaitFrameExtents(const QWidget* window, std::chrono::milliseconds wait)
{
    xcb_ewmh_connection_t* const ewmh = x11Ewmh();
    const xcb_window_t id = x11WindowOf(window);
    if (ewmh == nullptr || id == 0) {
        return std::nullopt;
    }
    // The answer is a property on the window; Qt's event thread takes the events, so the
    // property is read until it appears.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    do {
        const std::optional<FrameExtents> extents =
            frameExtentsReply(ewmh, xcb_ewmh_get_frame_extents(ewmh, id));
        if (extents && extents->believable) {
            return extents->margins;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

void x11PlaceClient(const QWidget* window, const QRect& client)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return;
    }
    const std::array<uint32_t, 4> values{static_cast<uint32_t>(client.x()),
                                         static_cast<uint32_t>(client.y()),
                                         static_cast<uint32_t>(std::max(client.width(), 1)),
                                         static_cast<uint32_t>(std::max(client.height(), 1))};
    constexpr uint16_t mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                              XCB_CONFIG_WINDOW_HEIGHT;
    xcb_configure_window(connection, id, mask, values.data());
    xcb_flush(connection);
}

void x11SetMaximized(const QWidget* window, bool maximized)
{
    xcb_ewmh_connection_t* const ewmh = x11Ewmh();
    const xcb_window_t id = x11WindowOf(window);
    if (ewmh == nullptr || id == 0) {
        return;
    }
    xcb_ewmh_request_change_wm_state(
        ewmh, 0, id, maximized ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
        ewmh->_NET_WM_STATE_MAXIMIZED_VERT, ewmh->_NET_WM_STATE_MAXIMIZED_HORZ,
        XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
    xcb_flush(ewmh->connection);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/x11_frame.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include <QWidget>

#include "desktop/x11_connection.h"

namespace {

// Any client may write a window's frame extents. No window manager draws a border this wide;
// a larger value is someone else's mischief and would overflow the frame's arithmetic.
constexpr uint32_t kMaxFrameExtent = 4096;

// Only sends the question; frameExtentsReply() collects the answer, so a caller can send other
// requests in between and wait once. The final 4 counts 32-bit units, one per side of the frame.
xcb_get_property_cookie_t requestFrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    return xcb_get_property(connection, 0, window, x11Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                            0, 4);
}

// Extents above kMaxFrameExtent are reported as present but not believable, with zero margins.
// Callers must check the flag before using the margins, which would otherwise pass for a window
// without borders.
struct FrameExtents {
    QMargins margins;
    bool believable = true;
};

std::optional<FrameExtents> frameExtentsReply(xcb_connection_t* connection,
                                              xcb_get_property_cookie_t cookie)
{
    const X11Reply<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(connection, cookie, nullptr));
    // An unset property still gets a reply, with format 0 and no value, so a null check alone is
    // not enough. Four 32-bit extents take exactly 16 bytes.
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16) {
        return std::nullopt;
    }
    const auto* const ltrb = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    if (std::any_of(ltrb, ltrb + 4, [](uint32_t extent) { return extent > kMaxFrameExtent; })) {
        return FrameExtents{.margins = {}, .believable = false};
    }
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom,
    // hence the crossed indices: 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4). The limit checked
    // above keeps the casts to int in range.
    return FrameExtents{.margins = QMargins(static_cast<int>(ltrb[0]), static_cast<int>(ltrb[2]),
                                            static_cast<int>(ltrb[1]), static_cast<int>(ltrb[3])),
                        .believable = true};
}

// The root of the connection's first screen. x11FrameOf() compares it with the root the server
// reports for the window.
xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_get_property_cookie_t requestSupported(xcb_connection_t* connection)
{
    // Reads at most 4096 atoms; a longer list would be cut off there.
    return xcb_get_property(connection, 0, rootOf(connection), x11Atom("_NET_SUPPORTED"),
                            XCB_ATOM_ATOM, 0, 4096);
}

// The atoms of a property that lists atoms (_NET_SUPPORTED, _NET_WM_STATE).
std::vector<xcb_atom_t> atomsReply(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // A failed request and an unset property both give an empty list, so callers see "not
    // supported" or "state not set" instead of an error.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* const atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 12 bytes are three atoms. The vector copies
    // them before the reply is freed.
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / 4};
}

bool holds(const std::vector<xcb_atom_t>& atoms, xcb_atom_t atom)
{
    return std::ranges::find(atoms, atom) != atoms.end();
}

// Sends a window manager request in the EWMH way: a client message delivered to the root window,
// with the window it concerns named inside the message.
void sendToRoot(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                const std::array<uint32_t, 5>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::ranges::copy(data, std::begin(message.data.data32));
    // The window manager selects substructure redirect on the root, so this mask makes the message
    // reach it.
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb only buffers requests; without the flush the message could sit unsent while the caller
    // waits for its effect.
    xcb_flush(connection);
}

} // namespace

// Asks the server itself, not Qt's cached geometry. Gives nullopt without a connection or window,
// when the geometry or origin cannot be read, and when the extents are not believable; absent
// extents merely count as no borders.
std::optional<X11Frame> x11FrameOf(const QWidget* window)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return std::nullopt;
    }

    // All four questions go out at once: one wait for the server instead of four.
    const xcb_window_t root = rootOf(connection);
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    // xcb_get_geometry gives a position relative to the parent, which is the window manager's
    // frame once it has reparented the window. Translating the client's 0, 0 to the root gives its
    // place on the screen.
    const xcb_translate_coordinates_cookie_t originCookie =
        xcb_translate_coordinates(connection, id, root, 0, 0);
    const xcb_get_property_cookie_t extentsCookie = requestFrameExtents(connection, id);
    const xcb_get_property_cookie_t stateCookie =
        xcb_get_property(connection, 0, id, x11Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
    // All four replies are collected before the first failure check, so that an early return
    // leaves none queued in xcb.
    const X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    X11Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, originCookie, nullptr));
    const std::optional<FrameExtents> extents = frameExtentsReply(connection, extentsCookie);
    const std::vector<xcb_atom_t> states = atomsReply(connection, stateCookie);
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
    // The geometry covers the client area only, so the borders are added around it: a client of
    // 800x600 at 1, 30 with borders of 1 left, 30 top, 1 right and 1 bottom has a frame of 802x631
    // at 0, 0.
    frame.outer = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height)
                      .marginsAdded(frame.borders);
    // True when exactly one direction is maximized, as after tiling to full height; both or
    // neither gives false.
    frame.partlyMaximized = holds(states, x11Atom("_NET_WM_STATE_MAXIMIZED_VERT")) !=
                            holds(states, x11Atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
    return frame;
}

// Asks for the frame of a window not yet mapped. True means the window manager lists the request
// as supported, so the answer is worth waiting for with x11AwaitFrameExtents().
bool x11RequestFrameExtents(const QWidget* window)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    const xcb_atom_t request = x11Atom("_NET_REQUEST_FRAME_EXTENTS");
    if (connection == nullptr || id == 0) {
        return false;
    }

    // The request goes out together with the question whether the window manager knows it: a
    // window manager that does not just ignores it.
    const xcb_get_property_cookie_t supportedCookie = requestSupported(connection);
    sendToRoot(connection, id, request, {});
    return holds(atomsReply(connection, supportedCookie), request);
}

// Blocks the calling thread until believable extents appear or the time is up. The property is
// read at least once, even with a wait of zero, and extents that are not believable are treated as
// not there yet.
std::optional<QMargins> x11AwaitFrameExtents(const QWidget* window, std::chrono::milliseconds wait)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return std::nullopt;
    }
    // The answer is a property on the window; Qt's event thread takes the events, so the
    // property is read until it appears. Window managers answer within a millisecond or two.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    do {
        const std::optional<FrameExtents> extents =
            frameExtentsReply(connection, requestFrameExtents(connection, id));
        if (extents && extents->believable) {
            return extents->margins;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// Takes the client area, not the outer frame: the caller has to leave out the borders first. This
// is a request without a reply, so the result shows only in later events or in x11FrameOf().
void x11PlaceClient(const QWidget* window, const QRect& client)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return;
    }
    // The values must follow the order of the mask bits: x, y, width, height. Negative positions
    // survive the cast, since the server reads those fields as signed. A size of 0 is an X error,
    // hence the minimum of 1.
    const std::array<uint32_t, 4> values{static_cast<uint32_t>(client.x()),
                                         static_cast<uint32_t>(client.y()),
                                         static_cast<uint32_t>(std::max(client.width(), 1)),
                                         static_cast<uint32_t>(std::max(client.height(), 1))};
    constexpr uint16_t mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                              XCB_CONFIG_WINDOW_HEIGHT;
    xcb_configure_window(connection, id, mask, values.data());
    xcb_flush(connection);
}

// Asks for both directions in one message, so the window manager need not pass through a
// half-maximized state. The state changes only once it has handled the message.
void x11SetMaximized(const QWidget* window, bool maximized)
{
    xcb_connection_t* const connection = x11Connection();
    const xcb_window_t id = x11WindowOf(window);
    if (connection == nullptr || id == 0) {
        return;
    }
    // In this message 1 adds the states and 0 removes them.
    const uint32_t addOrRemove = maximized ? 1 : 0;
    constexpr uint32_t fromAnApplication = 1;
    sendToRoot(connection, id, x11Atom("_NET_WM_STATE"),
               {addOrRemove, x11Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                x11Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), fromAnApplication, 0});
}

// Recognizes the events after which x11FrameOf() may give another answer: a move or resize of the
// window, or a write to its frame extents.
bool isX11FrameEvent(const QWidget* window, const void* xcbEvent)
{
    const auto* const event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    const xcb_window_t id = x11WindowOf(window);
    switch (event->response_type & 0x7fU) {
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id;
    case XCB_PROPERTY_NOTIFY: {
        const auto* const property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        return property->window == id && property->atom == x11Atom("_NET_FRAME_EXTENTS");
    }
    default:
        return false;
    }
}

// Compares with the id the widget has at the time of the call, so it matches only while the widget
// still reports the destroyed window.
bool isX11DestroyEvent(const QWidget* window, const void* xcbEvent)
{
    const auto* const event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    return (event->response_type & 0x7fU) == XCB_DESTROY_NOTIFY &&
           reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
               x11WindowOf(window);
}

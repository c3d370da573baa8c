#include "desktop/x11_frame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT: xcb replies are malloc'ed
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = [connection] {
        constexpr char name[] = "_NET_FRAME_EXTENTS";
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return atom;
}

} // namespace

std::optional<X11Frame> x11FrameOf(const QWidget* window)
{
    xcb_connection_t* const connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (connection == nullptr || id == 0) {
        return std::nullopt;
    }

    const auto geometryCookie = xcb_get_geometry(connection, id);
    const auto extentsCookie =
        xcb_get_property(connection, 0, id, frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4);
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const ReplyPtr<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(connection, extentsCookie, nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!origin) {
        return std::nullopt;
    }

    X11Frame frame;
    if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) == 16) {
        const auto* const ltrb =
            static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
        frame.borders = QMargins(static_cast<int>(ltrb[0]), static_cast<int>(ltrb[2]),
                                 static_cast<int>(ltrb[1]), static_cast<int>(ltrb[3]));
    }
    frame.outer = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height)
                      .marginsAdded(frame.borders);
    return frame;
}

void x11PlaceClient(const QWidget* window, const QRect& client)
{
    xcb_connection_t* const connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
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

bool isX11FrameEvent(const QWidget* window, const void* xcbEvent)
{
    const auto* const event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    switch (event->response_type & 0x7fU) {
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id;
    case XCB_PROPERTY_NOTIFY: {
        const auto* const property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* const connection = x11Connection();
        return property->window == id && connection != nullptr &&
               property->atom == frameExtentsAtom(connection);
    }
    default:
        return false;
    }
}

bool isX11DestroyEvent(const QWidget* window, const void* xcbEvent)
{
    const auto* const event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    return (event->response_type & 0x7fU) == XCB_DESTROY_NOTIFY &&
           reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
               static_cast<xcb_window_t>(window->internalWinId());
}

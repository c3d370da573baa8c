// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/x11_work_area.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include <xcb/randr.h>

#include <QMargins>

#include "desktop/placement/x11_connection.h"

namespace {

struct Monitors {
    QRect primary;
    int count = 0;
};

// RandR's monitors: the primary one, or the first where none is primary, or the whole screen.
Monitors monitors(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    Monitors found{.primary = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels),
                   .count = 0};
    const X11Reply<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
        connection, xcb_randr_get_monitors(connection, screen->root, 1), nullptr));
    if (!reply) {
        return found;
    }
    for (auto monitor = xcb_randr_get_monitors_monitors_iterator(reply.get()); monitor.rem > 0;
         xcb_randr_monitor_info_next(&monitor)) {
        const xcb_randr_monitor_info_t& info = *monitor.data;
        if (found.count++ == 0 || info.primary != 0) {
            found.primary = QRect(info.x, info.y, info.width, info.height);
        }
    }
    return found;
}

// The desktop's work area as the window manager published it for the current desktop.
std::optional<QRect> publishedWorkArea(xcb_ewmh_connection_t* ewmh)
{
    const xcb_get_property_cookie_t desktopCookie = xcb_ewmh_get_current_desktop(ewmh, 0);
    const xcb_get_property_cookie_t areaCookie = xcb_ewmh_get_workarea(ewmh, 0);
    uint32_t desktop = 0;
    xcb_ewmh_get_current_desktop_reply(ewmh, desktopCookie, &desktop, nullptr);
    xcb_ewmh_get_workarea_reply_t areas{};
    if (xcb_ewmh_get_workarea_reply(ewmh, areaCookie, &areas, nullptr) == 0) {
        return std::nullopt;
    }
    std::optional<QRect> area;
    if (desktop < areas.workarea_len) {
        const xcb_ewmh_geometry_t& published = areas.workarea[desktop];
        // Any client can write the property: sizes that overflow an int are no work area.
        const QRect rect(static_cast<int>(published.x), static_cast<int>(published.y),
                         static_cast<int>(published.width), static_cast<int>(published.height));
        if (rect.isValid()) {
            area = rect;
        }
    }
    xcb_ewmh_get_workarea_reply_wipe(&areas);
    return area;
}

// In the order QMargins counts its sides.
enum class Edge : uint8_t { Left, Top, Right, Bottom };

struct Strut {
    Edge edge;
    QRect reserved;
};

// The parts of the screen that panels reserve along its edges (_NET_WM_STRUT_PARTIAL).
std::vector<Strut> panelStruts(xcb_ewmh_connection_t* ewmh, const xcb_screen_t* screen)
{
    xcb_ewmh_get_windows_reply_t clients{};
    if (xcb_ewmh_get_client_list_reply(ewmh, xcb_ewmh_get_client_list(ewmh, 0), &clients,
                                       nullptr) == 0) {
        return {};
    }
    const std::span<const xcb_window_t> windows(clients.windows, clients.windows_len);
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (const xcb_window_t window : windows) {
        cookies.push_back(xcb_ewmh_get_wm_strut_partial(ewmh, window));
    }
    xcb_ewmh_get_windows_reply_wipe(&clients);

    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const auto span = [](uint32_t start, uint32_t end) {
        return static_cast<int>(end) - static_cast<int>(start) + 1;
    };
    std::vector<Strut> struts;
    for (const xcb_get_property_cookie_t cookie : cookies) {
        xcb_ewmh_wm_strut_partial_t s{};
        if (xcb_ewmh_get_wm_strut_partial_reply(ewmh, cookie, &s, nullptr) == 0) {
            continue;
        }
        const auto thickness = [](uint32_t value) {
            return static_cast<int>(value);
        };
        const std::array candidates{
            Strut{Edge::Left, QRect(0, thickness(s.left_start_y), thickness(s.left),
                                    span(s.left_start_y, s.left_end_y))},
            Strut{Edge::Right, QRect(width - thickness(s.right), thickness(s.right_start_y),
                                     thickness(s.right), span(s.right_start_y, s.right_end_y))},
            Strut{Edge::Top, QRect(thickness(s.top_start_x), 0, span(s.top_start_x, s.top_end_x),
                                   thickness(s.top))},
            Strut{Edge::Bottom, QRect(thickness(s.bottom_start_x), height - thickness(s.bottom),
                                      span(s.bottom_start_x, s.bottom_end_x), thickness(s.bottom))},
        };
        for (const Strut& strut : candidates) {
            if (strut.reserved.isValid()) {
                struts.push_back(strut);
            }
        }
    }
    return struts;
}

// How far a strut reaches into the monitor from the monitor's edge.
int reachInto(const QRect& monitor, const Strut& strut)
{
    switch (strut.edge) {
    case Edge::Left:
        return strut.reserved.right() + 1 - monitor.left();
    case Edge::Top:
        return strut.reserved.bottom() + 1 - monitor.top();
    case Edge::Right:
        return monitor.right() + 1 - strut.reserved.left();
    case Edge::Bottom:
        return monitor.bottom() + 1 - strut.reserved.top();
    }
    return 0;
}

// Gives back each edge of the area (which lies within the monitor) that only panels on other
// monitors cut short: there the area reaches as far as the panels on the monitor itself let it.
QRect withoutOtherMonitorsPanels(const QRect& area, const QRect& monitor,
                                 const std::vector<Strut>& struts)
{
    // Per edge, how far in from the monitor's edge: the area's edge, and the panels on the monitor.
    std::array<int, 4> cut{area.left() - monitor.left(), area.top() - monitor.top(),
                           monitor.right() - area.right(), monitor.bottom() - area.bottom()};
    std::array<int, 4> ownPanels{};
    std::array<bool, 4> otherPanels{};
    for (const Strut& strut : struts) {
        const auto edge = static_cast<size_t>(strut.edge);
        if (strut.reserved.intersects(monitor)) {
            ownPanels[edge] = std::max(ownPanels[edge], reachInto(monitor, strut));
        } else {
            otherPanels[edge] = true;
        }
    }
    for (size_t edge = 0; edge < cut.size(); ++edge) {
        if (otherPanels[edge]) {
            cut[edge] = std::min(cut[edge], ownPanels[edge]);
        }
    }
    return monitor.marginsRemoved(QMargins(cut[0], cut[1], cut[2], cut[3]));
}

// The screen's size as it is now. The connection's setup keeps the size the screen had when the
// connection was made (seen after xrandr with Qt 6.4, Debian 12).
QRect screenNow(xcb_connection_t* connection, xcb_get_geometry_cookie_t cookie,
                const xcb_screen_t* screen)
{
    const X11Reply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, cookie, nullptr));
    if (!reply) {
        return {0, 0, screen->width_in_pixels, screen->height_in_pixels};
    }
    return {0, 0, reply->width, reply->height};
}

} // namespace

std::optional<QRect> x11WorkArea()
{
    xcb_ewmh_connection_t* const ewmh = x11Ewmh();
    if (ewmh == nullptr) {
        return std::nullopt;
    }
    const xcb_screen_t* const screen = ewmh->screens[0];
    // Asked before the work area, so that both answers come in one wait.
    const xcb_get_geometry_cookie_t screenCookie = xcb_get_geometry(ewmh->connection, screen->root);
    const std::optional<QRect> published = publishedWorkArea(ewmh);
    const QRect screenArea = screenNow(ewmh->connection, screenCookie, screen);
    if (published && !screenArea.contains(*published)) {
        // Published for the screen's old size: after a new size, mutter 43 fits the windows
        // first and publishes the new work area later (once more than 250 ms later in a loaded
        // CI run), and that old area cut to the new screen would be the whole screen.
        return QRect();
    }
    const Monitors found = monitors(ewmh->connection, screen);
    const QRect area = published.value_or(found.primary) & found.primary;
    if (area.isEmpty()) {
        return found.primary;
    }
    if (found.count < 2) {
        return area;
    }
    return withoutOtherMonitorsPanels(area, found.primary, panelStruts(ewmh, screen));
}

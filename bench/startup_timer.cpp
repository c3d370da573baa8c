// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// Times start-up side by side on the X display in DISPLAY, where a window manager and a panel
// run: for each program, from exec to the end of its start-up paint burst (the last paint of its
// top-level window before it stays quiet for half a second), to its first content paint, and to
// the window's map; how many ConfigureNotify events its window got after it was mapped (each one a
// resize or a move the player may see), whether its frame then equals the work area, and its peak
// memory. The programs run in turn, one at a time, alternating which goes first. Usage:
// startup_timer RUNS PROGRAM...
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply: a reply taken without waiting

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuiet = std::chrono::milliseconds(500);
constexpr auto kGiveUp = std::chrono::seconds(20);
constexpr uint16_t kCursorWidth = 8;

template <typename T> using Owned = std::unique_ptr<T, decltype(&std::free)>;

struct Sample {
    double mappedMs = 0;
    double firstContentMs = 0;
    double settledMs = 0; // the end of the paint burst
    int configuresAfterMap = 0;
    bool fillsWorkArea = false;
    long peakKilobytes = 0;
};

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    uint8_t damageEvent = 0;
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> cardinals(const Display& display, xcb_window_t window, const char* name)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(display.connection,
                               xcb_get_property(display.connection, 0, window,
                                                atom(display.connection, name), XCB_ATOM_ANY, 0,
                                                16),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* const values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Tells the program's first paint from the X server's. When the window manager maps the window,
// the server reports the whole window damaged before the program has drawn anything (its
// background is none, as Qt's windows' is). The window's pixels are read right after that report,
// and each later paint's rectangle is read again: the first that differs is the first content.
// The reads are sent without waiting for their replies, so events keep their arrival times.
class FirstContent {
public:
    void damaged(xcb_connection_t* connection, const xcb_damage_notify_event_t& damage,
                 Clock::time_point at)
    {
        if (found_) {
            return;
        }
        const bool first = !snapshotPending_ && !snapshot_;
        const xcb_rectangle_t area =
            first ? xcb_rectangle_t{0, 0, damage.geometry.width, damage.geometry.height}
                  : damage.area;
        const xcb_get_image_cookie_t cookie =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, damage.drawable, area.x, area.y,
                          area.width, area.height, ~0U);
        if (first) {
            snapshotPending_ = true;
            snapshotSequence_ = cookie.sequence;
            snapshotArea_ = area;
        } else {
            looks_.push_back({cookie, area, at});
            if (!firstLook_) {
                firstLook_ = at;
            }
        }
        xcb_flush(connection);
    }

    // Takes in the replies that have come; with wait, all of them.
    void takeReplies(xcb_connection_t* connection, bool wait)
    {
        if (snapshotPending_) {
            xcb_get_image_reply_t* reply = nullptr;
            if (!takeReply(connection, snapshotSequence_, wait, reply)) {
                return;
            }
            snapshot_.reset(reply);
            snapshotPending_ = false;
        }
        while (!looks_.empty()) {
            xcb_get_image_reply_t* reply = nullptr;
            if (!takeReply(connection, looks_.front().cookie.sequence, wait, reply)) {
                return;
            }
            const Owned<xcb_get_image_reply_t> image(reply, &std::free);
            if (!found_ && differs(image.get(), looks_.front().area)) {
                found_ = looks_.front().at;
            }
            looks_.pop_front();
        }
    }

    // A paint that reached the server before the pixels were read after the map is in them, and
    // no later paint differs: then the first paint after the map's was the first content. Empty
    // when only one paint came: where the map's damage came before the timer watched the
    // window, that one is the program's own.
    std::optional<Clock::time_point> at() const { return found_ ? found_ : firstLook_; }

private:
    struct Look {
        xcb_get_image_cookie_t cookie;
        xcb_rectangle_t area;
        Clock::time_point at;
    };

    // False while the reply has not come; a request that failed gives a null reply.
    static bool takeReply(xcb_connection_t* connection, unsigned int sequence, bool wait,
                          xcb_get_image_reply_t*& reply)
    {
        void* answer = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (wait) {
            answer = xcb_wait_for_reply(connection, sequence, &error);
        } else if (xcb_poll_for_reply(connection, sequence, &answer, &error) == 0) {
            return false;
        }
        std::free(error);
        reply = static_cast<xcb_get_image_reply_t*>(answer);
        return true;
    }

    // Whether the pixels of the area differ from those read after the map. Both images are
    // Z pixmaps of four bytes a pixel, rows unpadded at that size.
    bool differs(const xcb_get_image_reply_t* image, const xcb_rectangle_t& area) const
    {
        if (image == nullptr || !snapshot_) {
            return image != nullptr;
        }
        const std::ptrdiff_t rowBytes = std::ptrdiff_t{area.width} * 4;
        const std::ptrdiff_t snapshotRowBytes = std::ptrdiff_t{snapshotArea_.width} * 4;
        if (xcb_get_image_data_length(image) != rowBytes * area.height ||
            xcb_get_image_data_length(snapshot_.get()) != snapshotRowBytes * snapshotArea_.height ||
            area.x < 0 || area.y < 0 || area.x + area.width > snapshotArea_.width ||
            area.y + area.height > snapshotArea_.height) {
            return true;
        }
        const uint8_t* const now = xcb_get_image_data(image);
        const uint8_t* const before = xcb_get_image_data(snapshot_.get());
        for (std::ptrdiff_t row = 0; std::cmp_less(row, area.height); ++row) {
            if (std::memcmp(now + row * rowBytes,
                            before + (area.y + row) * snapshotRowBytes + std::ptrdiff_t{area.x} * 4,
                            static_cast<size_t>(rowBytes)) != 0) {
                return true;
            }
        }
        return false;
    }

    bool snapshotPending_ = false;
    unsigned int snapshotSequence_ = 0;
    Owned<xcb_get_image_reply_t> snapshot_{nullptr, &std::free};
    xcb_rectangle_t snapshotArea_{};
    std::deque<Look> looks_;
    std::optional<Clock::time_point> firstLook_;
    std::optional<Clock::time_point> found_;
};

// The peak resident memory of the running program, from its own start: the kernel's maximum for
// a child that has ended would also count the timer's memory, which the child shared until exec.
long peakKilobytes(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::atol(line.c_str() + std::strlen("VmHWM:"));
        }
    }
    return 0;
}

// The window's client area grown by its frame extents, as EWMH defines the outer frame, against
// the work area.
bool fillsWorkArea(const Display& display, xcb_window_t window)
{
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(display.connection, xcb_get_geometry(display.connection, window),
                               nullptr),
        &std::free);
    const Owned<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            display.connection,
            xcb_translate_coordinates(display.connection, window, display.root, 0, 0), nullptr),
        &std::free);
    const std::vector<uint32_t> extents = cardinals(display, window, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> workArea = cardinals(display, display.root, "_NET_WORKAREA");
    if (!geometry || !origin || extents.size() != 4 || workArea.size() < 4) {
        return false;
    }
    const auto left = static_cast<int64_t>(origin->dst_x) - extents[0];
    const auto top = static_cast<int64_t>(origin->dst_y) - extents[2];
    const int64_t width = geometry->width + extents[0] + extents[1];
    const int64_t height = geometry->height + extents[2] + extents[3];
    return std::cmp_equal(left, workArea[0]) && std::cmp_equal(top, workArea[1]) &&
           std::cmp_equal(width, workArea[2]) && std::cmp_equal(height, workArea[3]);
}

std::optional<Sample> runOnce(const Display& display, const std::string& program)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    xcb_connection_t* const connection = display.connection;
    std::set<xcb_window_t> created;
    xcb_window_t client = XCB_WINDOW_NONE;
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    std::optional<Clock::time_point> firstPaint;
    std::optional<Clock::time_point> lastPaint;
    FirstContent content;
    Sample sample;
    const Clock::time_point deadline = start + kGiveUp;

    // The program's window, once mapped by the window manager inside its frame.
    const auto adoptIfTheProgramsWindow = [&](xcb_window_t window) {
        const std::vector<uint32_t> pid = cardinals(display, window, "_NET_WM_PID");
        if (!pid.empty() && std::cmp_equal(pid[0], child)) {
            client = window;
            xcb_damage_create(connection, damage, client, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection);
        }
    };

    while (Clock::now() < deadline && !(lastPaint && Clock::now() - *lastPaint > kQuiet)) {
        content.takeReplies(connection, false);
        xcb_generic_event_t* const event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        const Clock::time_point now = Clock::now();
        const uint8_t type = event->response_type & 0x7fU;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* const create = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (create->override_redirect == 0 && create->parent == display.root) {
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(connection, create->window, XCB_CW_EVENT_MASK, &mask);
                created.insert(create->window);
                // A window mapped before that request reached the server sends no MapNotify
                // here; asked after it, the server tells either way.
                const Owned<xcb_get_window_attributes_reply_t> attributes(
                    xcb_get_window_attributes_reply(
                        connection, xcb_get_window_attributes(connection, create->window), nullptr),
                    &std::free);
                if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED &&
                    client == XCB_WINDOW_NONE) {
                    adoptIfTheProgramsWindow(create->window);
                }
            }
        } else if (type == XCB_MAP_NOTIFY && client == XCB_WINDOW_NONE) {
            const auto* const map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == map->window && created.contains(map->window)) {
                adoptIfTheProgramsWindow(map->window);
            }
        } else if (type == XCB_CONFIGURE_NOTIFY && client != XCB_WINDOW_NONE) {
            const auto* const configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            if (configure->window == client && configure->event == client) {
                ++sample.configuresAfterMap;
            }
        } else if (type == display.damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* const damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            // A paint a few pixels wide is a text cursor blinking, which goes on for good.
            if (damaged->area.width > kCursorWidth) {
                if (!firstPaint) {
                    firstPaint = now;
                }
                lastPaint = now;
                content.damaged(connection, *damaged, now);
            }
        }
        std::free(event);
    }
    if (client != XCB_WINDOW_NONE) {
        content.takeReplies(connection, true);
        sample.fillsWorkArea = fillsWorkArea(display, client);
        xcb_damage_destroy(connection, damage);
    }
    for (const xcb_window_t window : created) {
        const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &none);
    }
    sample.peakKilobytes = peakKilobytes(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        std::free(event);
    }
    if (!firstPaint || !lastPaint) {
        return std::nullopt;
    }
    const auto sinceStart = [start](Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - start).count();
    };
    sample.mappedMs = sinceStart(*firstPaint);
    sample.firstContentMs = sinceStart(content.at().value_or(*firstPaint));
    sample.settledMs = sinceStart(*lastPaint);
    return sample;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::optional<Display> openDisplay()
{
    Display display;
    display.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display.connection) != 0) {
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* const damage =
        xcb_get_extension_data(display.connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        return std::nullopt;
    }
    display.damageEvent = damage->first_event;
    const Owned<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(display.connection,
                                       xcb_damage_query_version(display.connection,
                                                                XCB_DAMAGE_MAJOR_VERSION,
                                                                XCB_DAMAGE_MINOR_VERSION),
                                       nullptr),
        &std::free);
    display.root = xcb_setup_roots_iterator(xcb_get_setup(display.connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(display.connection);
    return display;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: startup_timer RUNS PROGRAM...\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    const std::optional<Display> display = openDisplay();
    if (!display) {
        std::fputs("startup_timer: no X display with the DAMAGE extension\n", stderr);
        return 1;
    }

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t p = 0; p < programs.size(); ++p) {
            const size_t which = run % 2 == 0 ? p : programs.size() - 1 - p;
            if (const auto sample = runOnce(*display, programs[which])) {
                samples[which].push_back(*sample);
            } else {
                std::fprintf(stderr, "%s: no painted window\n", programs[which].c_str());
                return 1;
            }
        }
    }

    std::vector<double> settled;
    std::vector<double> content;
    std::vector<long> peaks;
    for (size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> settledMs;
        std::vector<double> contentMs;
        std::vector<double> mappedMs;
        std::vector<long> kb;
        int configures = 0;
        int mostConfigures = 0;
        int filled = 0;
        for (const Sample& s : samples[p]) {
            settledMs.push_back(s.settledMs);
            contentMs.push_back(s.firstContentMs);
            mappedMs.push_back(s.mappedMs);
            kb.push_back(s.peakKilobytes);
            configures += s.configuresAfterMap;
            mostConfigures = std::max(mostConfigures, s.configuresAfterMap);
            filled += s.fillsWorkArea ? 1 : 0;
        }
        settled.push_back(median(settledMs));
        content.push_back(median(contentMs));
        peaks.push_back(median(kb));
        std::printf("%s\n  median %.1f ms to the end of the start-up paints, %.1f ms to the "
                    "first content paint, %.1f ms to the map; %d configures after the map in %d "
                    "runs (at most %d in one); frame = work area in %d of %d runs; median peak "
                    "%ld KiB\n",
                    programs[p].c_str(), settled.back(), content.back(), median(mappedMs),
                    configures, runs, mostConfigures, filled, runs, peaks.back());
    }
    for (size_t p = 1; p < programs.size(); ++p) {
        std::printf("ratio %s / %s: end of paints %.3f, first content paint %.3f, peak memory "
                    "%.3f\n",
                    programs[0].c_str(), programs[p].c_str(), settled[0] / settled[p],
                    content[0] / content[p],
                    static_cast<double>(peaks[0]) / static_cast<double>(peaks[p]));
    }
    xcb_disconnect(display->connection);
    return 0;
}

// Times start-up side by side: for each program, from exec until its window is on the screen and
// painted (its guess field, at (300, 40) in the window, has turned white), and its peak memory.
// The programs run in turn, one at a time, on the X display in DISPLAY with no window manager.
// Usage: startup_timer RUNS PROGRAM...
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

bool pixelIsWhite(xcb_connection_t* connection, xcb_window_t window, int16_t x, int16_t y)
{
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, 0xffffffffU),
            nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 3) {
        return false;
    }
    const uint8_t* const pixel = xcb_get_image_data(image.get());
    return pixel[0] == 0xff && pixel[1] == 0xff && pixel[2] == 0xff;
}

std::optional<Sample> runOnce(xcb_connection_t* connection, const std::string& program)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    xcb_window_t shown = XCB_WINDOW_NONE;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (shown == XCB_WINDOW_NONE && Clock::now() < deadline) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7fU) == XCB_MAP_NOTIFY) {
                const auto* const map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->override_redirect == 0) {
                    shown = map->window;
                }
            }
            std::free(event);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    bool painted = false;
    while (shown != XCB_WINDOW_NONE && !painted && Clock::now() < deadline) {
        painted = pixelIsWhite(connection, shown, 300, 40);
        if (!painted) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let it settle after its first paint before reading its peak memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        std::free(event);
    }
    if (!painted) {
        return std::nullopt;
    }
    return Sample{milliseconds, usage.ru_maxrss};
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("startup_timer: no X display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t p = 0; p < programs.size(); ++p) {
            // Alternate the order so neither program always runs on a warmer machine.
            const size_t which = run % 2 == 0 ? p : programs.size() - 1 - p;
            if (const auto sample = runOnce(connection, programs[which])) {
                samples[which].push_back(*sample);
            } else {
                std::fprintf(stderr, "%s: no painted window\n", programs[which].c_str());
                return 1;
            }
        }
    }

    std::vector<double> times;
    std::vector<long> peaks;
    for (size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> ms;
        std::vector<long> kb;
        for (const Sample& s : samples[p]) {
            ms.push_back(s.milliseconds);
            kb.push_back(s.peakKilobytes);
        }
        times.push_back(median(ms));
        peaks.push_back(median(kb));
        std::printf("%-40s median %.1f ms to a painted window, median peak %ld KiB (%d runs)\n",
                    programs[p].c_str(), times.back(), peaks.back(), runs);
    }
    for (size_t p = 1; p < programs.size(); ++p) {
        std::printf("ratio %s / %s: time %.3f, peak memory %.3f\n", programs[0].c_str(),
                    programs[p].c_str(), times[0] / times[p],
                    static_cast<double>(peaks[0]) / static_cast<double>(peaks[p]));
    }
    xcb_disconnect(connection);
    return 0;
}

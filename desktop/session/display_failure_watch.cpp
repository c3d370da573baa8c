// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/display_failure_watch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QString>
#include <QtGlobal>

#include "desktop/session/platform_choice.h"

namespace {

// The X server in DISPLAY answers, and has the screen DISPLAY names.
bool x11Reachable()
{
    int screen = 0;
    xcb_connection_t* const connection = xcb_connect(nullptr, &screen);
    const bool reachable = xcb_connection_has_error(connection) == 0 &&
                           screen < xcb_setup_roots_length(xcb_get_setup(connection));
    xcb_disconnect(connection);
    return reachable;
}

// Where the Wayland client library looks for the compositor's socket.
std::string waylandSocketPath()
{
    std::string display = qgetenv("WAYLAND_DISPLAY").toStdString();
    if (display.empty()) {
        display = "wayland-0";
    }
    if (display.front() == '/') {
        return display;
    }
    const std::string runtime = qgetenv("XDG_RUNTIME_DIR").toStdString();
    return runtime.empty() ? std::string() : runtime + '/' + display;
}

bool waylandReachable()
{
    const std::string path = waylandSocketPath();
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool reachable =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return reachable;
}

// A display's name as the player set it, or the variable that would name it.
std::string displayName(const char* variable)
{
    const std::string value = qgetenv(variable).toStdString();
    return value.empty() ? std::string("(") + variable + " is not set)" : '"' + value + '"';
}

// Empty when a display can be reached.
std::optional<std::string> unreachableDisplayMessage()
{
    std::vector<std::string> tried;
    for (const std::string& platform : platformsQtTries()) {
        if (platform == "xcb") {
            if (x11Reachable()) {
                return std::nullopt;
            }
            tried.push_back("the X display " + displayName("DISPLAY"));
        } else if (platform.starts_with("wayland")) {
            if (waylandReachable()) {
                return std::nullopt;
            }
            tried.push_back("the Wayland display " + displayName("WAYLAND_DISPLAY"));
        } else {
            return std::nullopt;
        }
    }
    std::string message = "bulls-and-cows needs a graphical desktop session, but could not open ";
    for (size_t i = 0; i < tried.size(); ++i) {
        message += (i == 0 ? "" : " nor ") + tried[i];
    }
    return message + ".";
}

// A message Qt gave while the watch was on; the context's texts are Qt's own constants.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

// Without XDG_RUNTIME_DIR, Qt falls back on a folder of its own, which serves the game as well.
// Its warning says so only to a developer: it matters when the start fails, not on a start that
// works.
bool mattersOnlyIfTheStartFails(const HeldMessage& message)
{
    return message.type == QtWarningMsg &&
           message.text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

enum class StartUp : std::uint8_t { failed, succeeded };

void passOnHeld(StartUp startUp)
{
    const std::scoped_lock lock(heldLock);
    for (const HeldMessage& message : held) {
        if (startUp == StartUp::succeeded && mattersOnlyIfTheStartFails(message)) {
            continue;
        }
        passOn(message.type,
               QMessageLogContext(message.file, message.line, message.function, message.category),
               message.text);
    }
    held.clear();
}

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        const std::scoped_lock lock(heldLock);
        held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    if (const auto problem = unreachableDisplayMessage()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        // Straight out: the toolkit is half made, and nothing of the game's is yet.
        std::_Exit(1);
    }
    // Another cause: Qt's warnings say what went wrong, and its fatal message would end the
    // program with a core dump. The game says it could not start instead, with the fatal
    // message's first line.
    passOnHeld(StartUp::failed);
    std::fprintf(stderr, "bulls-and-cows could not start: %s\n",
                 qPrintable(text.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(1);
}

} // namespace

DisplayFailureWatch::DisplayFailureWatch()
{
    passOn = qInstallMessageHandler(watchMessage);
}

DisplayFailureWatch::~DisplayFailureWatch()
{
    end();
}

void DisplayFailureWatch::end()
{
    if (watching_) {
        watching_ = false;
        qInstallMessageHandler(passOn);
        passOnHeld(StartUp::succeeded);
    }
}

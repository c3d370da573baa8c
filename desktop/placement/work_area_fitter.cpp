// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/work_area_fitter.h"

#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "desktop/placement/x11_frame.h"
#include "desktop/placement/x11_window_events.h"
#include "desktop/placement/x11_window_hints.h"
#include "desktop/placement/x11_work_area.h"

namespace {

// How long the window waits, before it is first shown, to learn its frame. Measured on
// 2026-12-20 (Debian 12, nproc 15), openbox and xfwm4 answered within 2 ms, mutter within 50 ms
// (on X11 and under Xwayland) and metacity in 51 ms; in one loaded CI run a mutter 43 still
// starting up under Xwayland took longer than 200 ms. Without an answer in time the window is first
// shown at the work area's size, and fitted again once framed.
constexpr std::chrono::milliseconds kFrameExtentsWait(1000);

QRect toLogicalPixels(const QRect& rect, qreal ratio)
{
    return {static_cast<int>(std::lround(rect.x() / ratio)),
            static_cast<int>(std::lround(rect.y() / ratio)),
            static_cast<int>(std::lround(rect.width() / ratio)),
            static_cast<int>(std::lround(rect.height() / ratio))};
}

// Frame extents are anyone's to write: a frame that would leave the window no client area
// within the work area is no frame the window manager draws.
bool leavesAClientArea(const QRect& workArea, const QMargins& frame)
{
    return !workArea.marginsRemoved(frame).isEmpty();
}

} // namespace

WorkAreaFitter::WorkAreaFitter(QWidget* window)
    : QObject(window)
    , window_(window)
{
    // A zero timer, not a queued call: it fires after the events already posted, so the paints
    // that the same burst asked for (on an expose, on taking the focus) reach the server before
    // the fit's round trip, which would otherwise wait behind the frame the server is still
    // copying, and hold those paints back.
    fitSoon_.setSingleShot(true);
    fitSoon_.setInterval(0);
    connect(&fitSoon_, &QTimer::timeout, this, &WorkAreaFitter::fit);
    connect(&rounds_, &RequestRounds::lookAgain, this, &WorkAreaFitter::scheduleFit);
    // Hints written again are looked at after the events at hand, like a fit: the window's own
    // writes and Qt's come in the burst of events that holds the first expose, and a round trip
    // for each would hold back the first paint.
    amendHintsSoon_.setSingleShot(true);
    amendHintsSoon_.setInterval(0);
    connect(&amendHintsSoon_, &QTimer::timeout, this, [this] {
        x11ForbidMove(window_, decorations_);
        if (x11AllowEverySize(window_)) {
            // Sizes refused before may be given now.
            rounds_.settle();
            scheduleFit();
        }
    });

    window_->winId(); // the native window, not yet shown
    decorations_ = x11Decorations(window_);
    x11ForbidMove(window_, decorations_);
    // The frame becomes known once the window manager has framed the window, if not before;
    // until then the window starts from the work area itself.
    window_->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    frameRequested_ = x11RequestFrameExtents(window_);
    window_->installEventFilter(this);
    window_->windowHandle()->installEventFilter(this);
    X11WindowEvents* const x11Events = X11WindowEvents::of(window_);
    connect(x11Events, &X11WindowEvents::hintsWritten, &amendHintsSoon_,
            qOverload<>(&QTimer::start));
    connect(x11Events, &X11WindowEvents::frameMayHaveChanged, this, &WorkAreaFitter::scheduleFit);
    connect(x11Events, &X11WindowEvents::clientListChanged, this, &WorkAreaFitter::scheduleFit);
    watchScreen(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
        watchScreen(screen);
        scheduleFit();
    });
}

void WorkAreaFitter::placeInFrame()
{
    const std::optional<QMargins> frame = x11AwaitFrameExtents(window_, kFrameExtentsWait);
    if (!frame) {
        return;
    }
    const std::optional<QRect> workArea = x11WorkArea();
    if (workArea && leavesAClientArea(*workArea, *frame)) {
        const QRect client = workArea->marginsRemoved(*frame);
        window_->setGeometry(toLogicalPixels(client, window_->devicePixelRatioF()));
        // Logical pixels can miss the client area by a native pixel (under openbox on Debian 12 at
        // Qt scales 2, 1.75 and 1.25, not 1.5), which the window manager would map and the fit
        // then take back.
        x11PlaceClient(window_, client);
    }
}

void WorkAreaFitter::watchScreen(QScreen* screen)
{
    if (screen != nullptr) {
        connect(screen, &QScreen::availableGeometryChanged, this, &WorkAreaFitter::scheduleFit,
                Qt::UniqueConnection);
    }
}

bool WorkAreaFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
        scheduleFit();
    } else if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // Qt sends the first show event before it maps the window.
            if (frameRequested_) {
                frameRequested_ = false;
                placeInFrame();
            }
            scheduleFit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            scheduleFit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Moves and resizes come in bursts while the window manager works; one fit after the burst is
// enough.
void WorkAreaFitter::scheduleFit()
{
    if (!fitSoon_.isActive()) {
        fitSoon_.start();
    }
}

void WorkAreaFitter::fit()
{
    // Until the window manager has framed and mapped the window, its geometry is the window
    // manager's work in progress; a request then only makes it answer again. The first expose
    // brings the next fit. (The window has its handle from the constructor on.)
    if (!window_->isVisible() || window_->isMinimized() || !window_->windowHandle()->isExposed()) {
        return;
    }
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    if (window_->isFullScreen()) {
        // Full screen covers the panels; leaving it is the first step back to the work area.
        if (rounds_.spendRequest({window_->frameGeometry(), workArea, window_->windowState()})) {
            window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
        }
        return;
    }

    const std::optional<X11Frame> x11 = x11FrameOf(window_);
    const std::optional<QRect> x11Area = x11WorkArea();
    if (x11Area && (!x11 || !leavesAClientArea(*x11Area, x11->borders))) {
        // The work area or the frame cannot be known; Qt's own idea of each comes from the same
        // properties. The window stays as it is until they are believable again.
        rounds_.settle();
        return;
    }
    // On X11 all in native pixels, which Qt's logical ones cannot always express at fractional
    // scales.
    const QRect target = x11Area.value_or(workArea);
    const QRect frame = x11 ? x11->outer : window_->frameGeometry();
    if (!window_->isMaximized()) {
        maximizedOnRequest_ = false;
    } else if (maximizedOnRequest_ || !x11) {
        // The last resort below, or a platform that says nothing of the frame: the window
        // manager fits a maximized window as it sees fit.
        rounds_.settle();
        return;
    }
    if (frame == target) {
        rounds_.settle();
        return;
    }
    const RequestRounds::Situation now{frame, target, window_->windowState()};
    const bool askedBefore = rounds_.askedBefore(now);
    if (!rounds_.spendRequest(now)) {
        return;
    }
    if (x11 && rounds_.spentLast()) {
        // A window manager that refuses every placement, as KWin does for a window it tiled
        // without saying so, still maximizes the window, the last request of a round.
        x11SetMaximized(window_, true);
        maximizedOnRequest_ = true;
    } else if (x11 && window_->isMaximized() && !x11->partlyMaximized && !askedBefore) {
        // Maximized to another size, as after a new screen size. mutter 43 (Debian 12) fits a
        // maximized window to the new work area itself a moment later, and a window restored
        // before that shrinks and grows again; xfwm4 and KWin (Debian 12 and 13) maximize it to
        // another area than the one they publish, and there it is restored after the wait. So
        // the round's first request is to wait; the window is restored only if it stays so.
    } else if (x11 && (x11->partlyMaximized || window_->isMaximized())) {
        // A window tiled to a part of the screen, or maximized to a size other than the work
        // area (by size hints since changed, or before the screen changed), refuses to be placed.
        // Restored, it gets back the geometry it had before, and is placed from there. Metacity
        // keeps a tiled window tiled; asked again, it is maximized.
        const bool maximize = askedBefore && x11->partlyMaximized;
        x11SetMaximized(window_, maximize);
        maximizedOnRequest_ = maximize;
    } else if (x11) {
        // Straight to the server: Qt skips a request for the geometry it believes it has.
        x11PlaceClient(window_, target.marginsRemoved(x11->borders));
    } else {
        window_->setGeometry(workArea.marginsRemoved(window_->windowHandle()->frameMargins()));
    }
}

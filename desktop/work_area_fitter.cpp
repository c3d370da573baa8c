#include "desktop/work_area_fitter.h"

#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "desktop/x11_frame.h"

namespace {

// At most this many fitting requests in a burst that never converges.
constexpr int kMaxUnansweredRequests = 8;
constexpr qint64 kBurstMilliseconds = 2000;

QRect toNativePixels(const QRect& rect, qreal ratio)
{
    return {static_cast<int>(std::lround(rect.x() * ratio)),
            static_cast<int>(std::lround(rect.y() * ratio)),
            static_cast<int>(std::lround(rect.width() * ratio)),
            static_cast<int>(std::lround(rect.height() * ratio))};
}

// A Wayland client can neither place itself nor learn the work area; a maximized window is what
// fills the work area there.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool near(const QRect& a, const QRect& b, int tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

WorkAreaFitter::WorkAreaFitter(QWidget* window)
    : QObject(window)
    , window_(window)
{
    if (onWayland()) {
        window_->setWindowState(Qt::WindowMaximized);
    } else {
        // The frame is unknown until the window manager has framed the window; start from the
        // work area itself and correct once the frame is known.
        window_->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    }
    window_->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    watchScreen(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
        watchScreen(screen);
        scheduleFit();
    });
}

WorkAreaFitter::~WorkAreaFitter()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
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
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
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

bool WorkAreaFitter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType == "xcb_generic_event_t" && window_->internalWinId() != 0 &&
        isX11FrameEvent(window_, message)) {
        scheduleFit();
    }
    return false;
}

// Moves and resizes come in bursts while the window manager works; one fit after the burst is
// enough.
void WorkAreaFitter::scheduleFit()
{
    if (!fitPending_) {
        fitPending_ = true;
        QTimer::singleShot(0, this, &WorkAreaFitter::fit);
    }
}

void WorkAreaFitter::fit()
{
    fitPending_ = false;
    if (!window_->isVisible() || window_->isMinimized() || window_->isFullScreen()) {
        return;
    }
    if (onWayland()) {
        if (!window_->isMaximized() && mayRequest()) {
            window_->setWindowState(Qt::WindowMaximized);
        }
        return;
    }
    if (window_->isMaximized()) {
        return;
    }

    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    const std::optional<X11Frame> x11 = x11FrameOf(window_);
    const qreal ratio = window_->devicePixelRatioF();
    // Fractional scale factors may round the two sides differently.
    const int tolerance = ratio == std::floor(ratio) ? 0 : 1;
    const bool fits = x11 ? near(x11->outer, toNativePixels(workArea, ratio), tolerance)
                          : window_->frameGeometry() == workArea;
    if (fits) {
        unansweredRequests_ = 0;
        return;
    }

    if (!mayRequest()) {
        return;
    }

    if (x11) {
        // Straight to the server: Qt skips a request for the geometry it believes it has.
        x11PlaceClient(window_, toNativePixels(workArea, ratio).marginsRemoved(x11->borders));
    } else {
        const QMargins frame = window_->windowHandle() != nullptr
                                   ? window_->windowHandle()->frameMargins()
                                   : QMargins();
        window_->setGeometry(workArea.marginsRemoved(frame));
    }
}

bool WorkAreaFitter::mayRequest()
{
    if (!requestBurst_.isValid() || requestBurst_.elapsed() > kBurstMilliseconds) {
        requestBurst_.start();
        unansweredRequests_ = 0;
    }
    if (unansweredRequests_ >= kMaxUnansweredRequests) {
        return false;
    }
    ++unansweredRequests_;
    return true;
}

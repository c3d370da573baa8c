#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>

class QScreen;
class QWidget;

// Keeps a top-level window's outer frame, title bar included, equal to the primary screen's work
// area: at the first show, after any move or size change other than minimizing, and whenever the
// work area changes. A maximized window is left to the window manager, which already fits it.
// On Wayland, where a client cannot place itself, the window is kept maximized instead.
class WorkAreaFitter : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit WorkAreaFitter(QWidget* window);
    ~WorkAreaFitter() override;

    WorkAreaFitter(const WorkAreaFitter&) = delete;
    WorkAreaFitter& operator=(const WorkAreaFitter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void watchScreen(QScreen* screen);
    void scheduleFit();
    void fit();
    // Counts a request to the window manager, unless too many went unanswered lately.
    bool mayRequest();

    QWidget* const window_;
    bool fitPending_ = false;
    // Requests the window manager did not follow; bounded so a refusal cannot start a loop.
    int unansweredRequests_ = 0;
    QElapsedTimer requestBurst_;
};

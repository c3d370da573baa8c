// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <optional>

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

#include "desktop/x11_window_hints.h"

class QScreen;
class QWidget;

// Keeps a top-level window's outer frame, title bar included, equal to the primary screen's work
// area: from its first frame on, after any move or size change other than minimizing (full
// screen included), and whenever the work area changes. It tells the window manager that the
// window cannot be moved, learns the frame before the window is first shown so that the first
// frame is already the final one, and puts the window back wherever a window manager moved,
// tiled or maximized it anyway. A window manager that refuses every placement is asked to
// maximize the window instead. On Wayland, where a client cannot place itself, the window is
// kept maximized.
//
// Make it before the window is first shown, and early: the window manager works out the frame
// from then until the window is first shown.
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
    // Gives the window the geometry whose frame is the work area, once the window manager has
    // said what the frame is, before the window is mapped.
    void placeInFrame();
    void watchScreen(QScreen* screen);
    void scheduleFit();
    void fit();

    // What a request to the window manager is asked from: the frame it finds, the frame it
    // wants, and the window's state.
    struct Situation {
        QRect frame;
        QRect target;
        Qt::WindowStates states;
        bool operator==(const Situation&) const = default;
    };
    // Whether to send a request now. A request that leaves the situation as it was is repeated
    // after a while, a few times; then the window waits until the situation changes, so that a
    // window manager that refuses every request is not asked forever.
    bool mayRequest(const Situation& now);
    // The window fits, or the window manager keeps it fitted: nothing more to ask.
    void settle();

    QWidget* const window_;
    X11Decorations decorations_;
    bool frameRequested_ = false;
    bool maximizedOnRequest_ = false;
    std::optional<Situation> lastRequest_;
    int requestsLeft_ = 0;
    QElapsedTimer sinceLastRequest_;
    QTimer fitSoon_;
    QTimer recheck_;
    QTimer amendHintsSoon_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QObject>
#include <QTimer>

#include "desktop/placement/request_rounds.h"
#include "desktop/placement/x11_window_hints.h"

class QScreen;
class QWidget;

// Keeps a top-level window's outer frame, title bar included, equal to the primary screen's work
// area: from its first frame on, after any move or size change other than minimizing (full
// screen included), and whenever the work area changes. It tells the window manager that the
// window cannot be moved, learns the frame before the window is first shown so that the first
// frame is already the final one, and puts the window back wherever a window manager moved,
// tiled or maximized it anyway. A window manager that refuses every placement is asked to
// maximize the window instead. For X11, and platforms where a client places itself; Wayland's
// is KeepMaximized.
//
// Make it before the window is first shown, and early: the window manager works out the frame
// from then until the window is first shown.
class WorkAreaFitter : public QObject {
    Q_OBJECT

public:
    explicit WorkAreaFitter(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the window the geometry whose frame is the work area, once the window manager has
    // said what the frame is, before the window is mapped.
    void placeInFrame();
    void watchScreen(QScreen* screen);
    void scheduleFit();
    void fit();

    QWidget* const window_;
    X11Decorations decorations_;
    bool frameRequested_ = false;
    bool maximizedOnRequest_ = false;
    RequestRounds rounds_;
    QTimer fitSoon_;
    QTimer amendHintsSoon_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

#include "desktop/placement/request_rounds.h"

class QWidget;

// Keeps a top-level window maximized: from before it is first shown, and after any change of
// state other than minimizing (full screen included). On Wayland a client can neither place
// itself nor learn the work area; a maximized window is what fills the work area there. A
// compositor that refuses is asked a few times, then left alone until something changes.
class KeepMaximized : public QObject {
    Q_OBJECT

public:
    // Make it before the window is first shown.
    explicit KeepMaximized(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    QWidget* const window_;
    RequestRounds rounds_;
    // The frame the window had when it last asked to be maximized.
    QRect askedFrom_;
    QTimer checkSoon_;
};

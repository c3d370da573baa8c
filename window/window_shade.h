// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QWidget>

// Lies over the whole of a window while a box drawn inside that window is up: the clicks meant for
// the window's controls land on it instead, and it keeps the box centred in the window whatever
// size the window takes.
class WindowShade : public QWidget {
    Q_OBJECT

public:
    explicit WindowShade(QWidget* window);

    // Where the box centred in the window stands.
    void centre(QWidget* box) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/window_shade.h"

#include <QEvent>

// Copies the window's rect at construction and whenever the window resizes; the shade's own resize
// then re-centres the boxes parented to it.
WindowShade::WindowShade(QWidget* window)
    : QWidget(window)
{
    setGeometry(window->rect());
    window->installEventFilter(this);
    raise();
}

void WindowShade::centre(QWidget* box) const
{
    // With a shade 400 wide and a box 100 wide, 199 - 49 puts the box at x 150.
    box->move(rect().center() - box->rect().center());
}

bool WindowShade::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void WindowShade::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Direct children only, so widgets inside a box keep their places.
    for (QWidget* const box : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        centre(box);
    }
}

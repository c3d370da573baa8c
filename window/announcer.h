// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QString>
#include <QWidget>

// Says to a screen reader what the window has just come to show: an invisible notification that
// screen readers present each time it appears, with its text and then its detail. Labels changing
// their text, or a button its caption, are not reliably spoken, so the window tells the news in
// one piece here after each change. It stands outside the window, paints nothing and never takes
// the focus.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Presents the text and, after it, the detail; an empty detail is not said.
    void announce(const QString& text, const QString& detail = {});

    QString text() const { return text_; }
    QString detail() const { return detail_; }

private:
    QString text_;
    QString detail_;
};

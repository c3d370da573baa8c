// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <vector>

#include <QString>
#include <QWidget>

// The history of guesses: a label that sizes itself to its caption, starts a new line at every
// carriage return, and is cut off where its parent ends. It measures only the lines a change
// added and paints only the lines in view, so an entry costs far less than a plain QLabel's
// whole relayout, and grows far more slowly than the history (docs/performance.md has the
// figures, from Debian 12). Its sizes are those of a plain QLabel with the same text and font.
class HistoryLabel : public QWidget {
    Q_OBJECT

public:
    explicit HistoryLabel(QWidget* parent);

    QString caption() const { return caption_; }
    // A caption that extends the current one is measured from its last line on.
    void setCaption(const QString& caption);
    // Adds a carriage return and the line to the caption, as setCaption(caption() + '\r' + line)
    // would, without building the whole caption anew.
    void appendLine(QStringView line);

    int lineCount() const { return static_cast<int>(lineStarts_.size()); }
    QStringView line(int index) const;
    // Where a line starts in the caption, and the line of a position in it (the carriage return
    // that ends a line is on that line).
    qsizetype lineStart(int index) const { return lineStarts_[static_cast<size_t>(index)]; }
    int lineOf(qsizetype position) const;

    // Where the character at that position of the caption is drawn, in the label's coordinates
    // (an empty rectangle past a line's end); and the position of the character drawn at a
    // point, or -1. A screen reader's review of the screen goes by them.
    QRect characterRect(qsizetype position) const;
    qsizetype positionAt(QPoint point) const;

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Measures the lines from the given one to the end and resizes the label to fit them.
    void measureFrom(int firstLine);
    // Measures what was added to the caption after its first kept characters, and tells
    // assistive technology.
    void measureAndAnnounceFrom(qsizetype kept);

    QString caption_;
    std::vector<qsizetype> lineStarts_{0}; // where each line starts in the caption
    qreal widestLine_ = 0;
    int lineStep_ = 0; // a line's height, as QLabel spaces lines
    int lastLineHeight_ = 0;
    int ascent_ = 0;
};

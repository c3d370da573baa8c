// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/history_label.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include "window/history_label_accessible.h"
#include "window/line_breaks.h"

namespace {

// A line's width as a label measures it: its letters' advances, and the overhang of a last letter
// that reaches past its own advance.
qreal lineWidth(QStringView text, const QFontMetricsF& metrics)
{
    const qreal advance = metrics.horizontalAdvance(text.toString());
    // A negative right bearing means the last letter reaches past its advance: an advance of 100
    // with a bearing of -2 gives 102, with a bearing of 1 it stays 100.
    return text.isEmpty() ? advance : advance + std::max(0.0, -metrics.rightBearing(text.back()));
}

} // namespace

HistoryLabel::HistoryLabel(QWidget* parent)
    : QWidget(parent)
{
    // A static, so the factory is installed once, with the first label.
    static const bool accessibleAsLabel =
        (QAccessible::installFactory(historyLabelAccessible), true);
    Q_UNUSED(accessibleAsLabel);
    // Growing uncovers new lines only; what is already painted stays as it is.
    setAttribute(Qt::WA_StaticContents);
    // Gives even the empty label its one line and its height.
    measureFrom(0);
}

QStringView HistoryLabel::line(int index) const
{
    const auto i = static_cast<size_t>(index);
    const qsizetype start = lineStarts_[i];
    const qsizetype end = i + 1 < lineStarts_.size() ? lineStarts_[i + 1] - 1 : caption_.size();
    return QStringView(caption_).mid(start, end - start);
}

void HistoryLabel::setCaption(const QString& caption)
{
    // A caption that only continues the old one needs just its new part measured and announced.
    // The same caption again changes nothing.
    if (caption.startsWith(caption_)) {
        const qsizetype kept = caption_.size();
        caption_ = caption;
        measureAndAnnounceFrom(kept);
        return;
    }
    const QString old = caption_;
    caption_ = caption;
    // measureFrom only ever widens widestLine_, so a replaced caption has to start again from zero
    // and a single line.
    lineStarts_.assign(1, 0);
    widestLine_ = 0;
    measureFrom(0);
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent nameChange(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChange);
        QAccessibleTextUpdateEvent replacement(this, 0, withLineBreaks(old),
                                               withLineBreaks(caption_));
        QAccessible::updateAccessibility(&replacement);
    }
}

void HistoryLabel::appendLine(QStringView line)
{
    const qsizetype kept = caption_.size();
    caption_ += kCarriageReturn;
    caption_ += line;
    measureAndAnnounceFrom(kept);
}

// kept is how many characters at the front are unchanged. Measuring starts at the line they end
// in, as new text may lengthen it, and comes before the events so that a screen reader asking back
// finds the new layout.
void HistoryLabel::measureAndAnnounceFrom(qsizetype kept)
{
    if (caption_.size() == kept) {
        return;
    }
    measureFrom(lineOf(kept));
    if (QAccessible::isActive()) {
        QAccessibleEvent nameChange(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChange);
        QAccessibleTextInsertEvent insertion(this, static_cast<int>(kept),
                                             withLineBreaks(caption_.sliced(kept)));
        QAccessible::updateAccessibility(&insertion);
    }
}

int HistoryLabel::lineOf(qsizetype position) const
{
    const auto after = std::ranges::upper_bound(lineStarts_, position);
    return static_cast<int>(after - lineStarts_.begin()) - 1;
}

QRect HistoryLabel::characterRect(qsizetype position) const
{
    // The position just past the last character is allowed; like a carriage return, it gets a
    // rectangle of no width.
    if (position < 0 || position > caption_.size()) {
        return {};
    }
    const int index = lineOf(position);
    const QStringView text = line(index);
    const qsizetype column = position - lineStart(index);
    const QFontMetricsF metrics(font());
    const auto left =
        static_cast<int>(std::floor(metrics.horizontalAdvance(text.left(column).toString())));
    const int right = column < text.size() ? static_cast<int>(std::ceil(metrics.horizontalAdvance(
                                                 text.left(column + 1).toString())))
                                           : left;
    return {left, index * lineStep_, right - left, lineStep_};
}

qsizetype HistoryLabel::positionAt(QPoint point) const
{
    if (!rect().contains(point) || lineStep_ <= 0) {
        return -1;
    }
    // A point below the last full step still counts as the last line.
    const int index = std::min(point.y() / lineStep_, lineCount() - 1);
    const QStringView text = line(index);
    const QFontMetricsF metrics(font());
    // Takes the first character whose right edge lies beyond the point: with edges at 10, 20 and
    // 30, x = 20 falls on the third. Right of the text there is none, and the result is -1.
    for (qsizetype column = 0; column < text.size(); ++column) {
        if (point.x() < metrics.horizontalAdvance(text.left(column + 1).toString())) {
            return lineStart(index) + column;
        }
    }
    return -1;
}

void HistoryLabel::measureFrom(int firstLine)
{
    const QFontMetricsF metrics(font());
    lineStep_ = static_cast<int>(std::ceil(metrics.lineSpacing()));
    lastLineHeight_ = static_cast<int>(std::ceil(metrics.height()));
    ascent_ = static_cast<int>(std::lround(metrics.ascent()));

    // Drops the starts after firstLine, which the search below finds anew from that line on.
    lineStarts_.resize(static_cast<size_t>(firstLine) + 1);
    for (qsizetype at = caption_.indexOf(kCarriageReturn, lineStarts_.back()); at >= 0;
         at = caption_.indexOf(kCarriageReturn, at + 1)) {
        lineStarts_.push_back(at + 1);
    }
    for (int i = firstLine; i < lineCount(); ++i) {
        widestLine_ = std::max(widestLine_, lineWidth(line(i), metrics));
    }

    resize(sizeHint());
    update(0, firstLine * lineStep_, width(), height() - firstLine * lineStep_);
}

QSize HistoryLabel::sizeHint() const
{
    // An empty caption is one empty line, as in a label.
    return {static_cast<int>(std::ceil(widestLine_)),
            (lineCount() - 1) * lineStep_ + lastLineHeight_};
}

void HistoryLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Every width changes with the font, and the new widest line may be narrower.
        widestLine_ = 0;
        measureFrom(0);
    }
}

void HistoryLabel::paintEvent(QPaintEvent* event)
{
    if (lineStep_ <= 0) {
        return;
    }
    const QRect area = event->rect();
    const int first = std::max(0, area.top() / lineStep_);
    const int last = std::min(lineCount() - 1, area.bottom() / lineStep_);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    for (int i = first; i <= last; ++i) {
        // drawText places the baseline at this point, so the ascent is added to the line's top.
        painter.drawText(QPointF(0, i * lineStep_ + ascent_), line(i).toString());
    }
}

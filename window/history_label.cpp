// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/history_label.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include "window/line_breaks.h"

namespace {

// To a screen reader the history is a label whose name is its text, and whose text can be read
// line by line. The text is what a review of the screen goes by: Orca on Qt 6.4 keeps a label's
// name from its first reading, but reads its text afresh.
class HistoryLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HistoryLabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return withLineBreaks(label()->caption());
        }
        return QAccessibleWidget::text(kind);
    }

    // Qt's own textAtOffset() and its neighbours find lines and words in this text.
    QString text(int startOffset, int endOffset) const override
    {
        return withLineBreaks(label()->caption()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->caption().size()); }

    // A line runs from its start to the next line's, its line break included, on every Qt
    // version: with Qt 6.8's own rule for lines, Orca's review read a history line twice.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        return lineText(lineOfOffset(offset), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        }
        const int index = lineOfOffset(offset);
        return lineText(index < 0 ? -1 : index - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        }
        const int index = lineOfOffset(offset);
        return lineText(index < 0 ? -1 : index + 1, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QRect rect = label()->characterRect(offset);
        // Out of range there is nothing to place on the screen.
        return rect.height() > 0 ? rect.translated(label()->mapToGlobal(QPoint(0, 0))) : rect;
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return static_cast<int>(label()->positionAt(label()->mapFromGlobal(point)));
    }

    // Nothing in the history can be selected, and it has no cursor.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    const HistoryLabel* label() const { return static_cast<const HistoryLabel*>(widget()); }

    // The line of an offset, or -1 outside the text.
    int lineOfOffset(int offset) const
    {
        return offset < 0 || offset > characterCount() ? -1 : label()->lineOf(offset);
    }

    QString lineText(int index, int* startOffset, int* endOffset) const
    {
        if (index < 0 || index >= label()->lineCount()) {
            *startOffset = -1;
            *endOffset = -1;
            return {};
        }
        *startOffset = static_cast<int>(label()->lineStart(index));
        *endOffset = index + 1 < label()->lineCount()
                         ? static_cast<int>(label()->lineStart(index + 1))
                         : characterCount();
        return text(*startOffset, *endOffset);
    }
};

QAccessibleInterface* historyLabelInterface(const QString& /*className*/, QObject* object)
{
    if (auto* const label = qobject_cast<HistoryLabel*>(object)) {
        // Qt's accessibility cache takes ownership of the interface.
        return new HistoryLabelAccessible(label);
    }
    return nullptr;
}

// A line's width as a label measures it: its letters' advances, and the overhang of a last letter
// that reaches past its own advance.
qreal lineWidth(QStringView text, const QFontMetricsF& metrics)
{
    const qreal advance = metrics.horizontalAdvance(text.toString());
    return text.isEmpty() ? advance : advance + std::max(0.0, -metrics.rightBearing(text.back()));
}

} // namespace

HistoryLabel::HistoryLabel(QWidget* parent)
    : QWidget(parent)
{
    static const bool accessibleAsLabel =
        (QAccessible::installFactory(historyLabelInterface), true);
    Q_UNUSED(accessibleAsLabel);
    // Growing uncovers new lines only; what is already painted stays as it is.
    setAttribute(Qt::WA_StaticContents);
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
    if (caption.startsWith(caption_)) {
        const qsizetype kept = caption_.size();
        caption_ = caption;
        extendedFrom(kept);
        return;
    }
    const QString old = caption_;
    caption_ = caption;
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
    extendedFrom(kept);
}

void HistoryLabel::extendedFrom(qsizetype kept)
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
    const int index = std::min(point.y() / lineStep_, lineCount() - 1);
    const QStringView text = line(index);
    const QFontMetricsF metrics(font());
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
        painter.drawText(QPointF(0, i * lineStep_ + ascent_), line(i).toString());
    }
}

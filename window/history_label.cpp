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

// To a screen reader the history is a label whose name is its text.
class HistoryLabelAccessible : public QAccessibleWidget {
public:
    explicit HistoryLabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return withLineBreaks(static_cast<const HistoryLabel*>(widget())->caption());
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* historyLabelInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("HistoryLabel") && object != nullptr && object->isWidgetType()) {
        // Qt's accessibility cache takes ownership of the interface.
        return new HistoryLabelAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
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
        caption_ = caption;
        measureFrom(lineCount() - 1);
    } else {
        caption_ = caption;
        lineStarts_.assign(1, 0);
        widestLine_ = 0;
        measureFrom(0);
        update();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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
        widestLine_ = std::max(widestLine_, metrics.horizontalAdvance(line(i).toString()));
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

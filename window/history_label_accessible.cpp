// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/history_label_accessible.h"

#include <QAccessibleWidget>

#include "window/history_label.h"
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

} // namespace

QAccessibleInterface* historyLabelAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* const label = qobject_cast<HistoryLabel*>(object)) {
        // Qt's accessibility cache takes ownership of the interface.
        return new HistoryLabelAccessible(label);
    }
    return nullptr;
}

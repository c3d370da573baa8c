// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/guess_edit.h"

#include <limits>

#include <QKeyEvent>

GuessEdit::GuessEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // A line edit silently cuts text at 32767 characters unless told otherwise.
    setMaxLength(std::numeric_limits<int>::max());
}

void GuessEdit::keyPressEvent(QKeyEvent* event)
{
    // Return, keypad Enter, Shift+Enter and Ctrl+M type a carriage return. Ctrl, Alt and Super
    // with Enter arrive with the same text, but they are other keys and type nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool typesNothing =
        enter &&
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!typesNothing) {
        const QString typed = event->text();
        for (const QChar key : typed) {
            emit characterTyped(key);
        }
    }
    QLineEdit::keyPressEvent(event);
}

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
    // Return, keypad Enter and Ctrl+M all arrive with the text "\r".
    const QString typed = event->text();
    for (const QChar key : typed) {
        emit characterTyped(key);
    }
    QLineEdit::keyPressEvent(event);
}

/*
 * Keeps a plain-text label as large as its text: setCaption stores the caption unchanged, shows it
 * with line feeds for carriage returns and resizes, and changeEvent resizes again for a new font.
 */
#include "window/caption_label.h"

#include <QEvent>

CaptionLabel::CaptionLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void CaptionLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    setText(WithLineBreaks(caption));
    adjustSize();
}

void CaptionLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        adjustSize();
    }
}

QString WithLineBreaks(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

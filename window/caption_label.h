#pragma once

#include <QLabel>

// A label that sizes itself to its caption whenever the caption or the font changes, and starts
// a new line at every carriage return in the caption.
class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString caption_;
};

// The text as the player sees it: a carriage return ends a line.
QString WithLineBreaks(QString text);

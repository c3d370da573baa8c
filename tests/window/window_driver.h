#pragma once

#include <functional>
#include <memory>

#include <QLabel>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "window/guess_edit.h"
#include "window/history_label.h"
#include "window/push_button.h"
#include "window/tform1.h"

// What a modal box showed the player while it was up.
struct SeenBox {
    QString title;
    QString text;    // as shown: one line per line break
    QString history; // the window's history caption behind the box
    QRect frame;     // where the box stood, frame included
    int textWidth = 0;
    bool textWraps = false;
};

// Waits for modal boxes, notes what each showed, and dismisses each with a key sent to the box's
// window, the way a player's key arrives (through modality and focus).
class BoxDismisser : public QObject {
    Q_OBJECT

public:
    explicit BoxDismisser(const TForm1& form, Qt::Key key = Qt::Key_Return);

    QList<SeenBox> seen;

private:
    void Poll();

    const TForm1& form_;
    const Qt::Key key_;
    QTimer poll_;
    QObject* lastBox_ = nullptr;
};

// A window made for one test, shown, active and ready for typing.
std::unique_ptr<TForm1> ShowForm();

// Types text into whatever has the focus, one key at a time, as a player types.
void Type(TForm1& form, const QString& text);

// Presses a key with the window's focus.
void Press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

enum class Settle { WaitForStrayBoxes, No };

// Types the text and presses Enter, dismissing with Enter any box that opens.
QList<SeenBox> Enter(TForm1& form, const QString& text, Settle settle = Settle::WaitForStrayBoxes);

// True for a number a game could have drawn: four different digits, the first not 0.
bool IsValidSecret(int32_t secret);

// The history as the player reads it: the caption split at its carriage returns.
QStringList HistoryLines(const TForm1& form);

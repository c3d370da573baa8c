// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>
#include <memory>

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include "secrets.h"
#include "window/guess_edit.h"
#include "window/history_label.h"
#include "window/push_button.h"
#include "window/tform1.h"

// A secret no game ever draws, so a test can tell that a new one was drawn. Only DigitCount
// places are scored, so the guess 1243 still finds four bulls in it and wins.
inline constexpr int32_t kUndrawableSecret = 12430;

// What a modal box showed the player while it was up.
struct SeenBox {
    QString title;
    QString text;    // as shown: one line per line break
    QString history; // the window's history caption behind the box
    QRect frame;     // where the box stood, frame included
    int textWidth = 0;
    bool textWraps = false;
    QAccessible::Role role = QAccessible::NoRole; // as a screen reader finds the box
};

// Waits for modal boxes, notes what each showed, and dismisses each with a key sent to the box's
// window, the way a player's key arrives (through modality and focus).
class BoxDismisser : public QObject {
    Q_OBJECT

public:
    explicit BoxDismisser(const TForm1& form, Qt::Key key = Qt::Key_Return);

    QList<SeenBox> seen;

private:
    void poll();

    const TForm1& form_;
    const Qt::Key key_;
    QTimer poll_;
    QObject* lastBox_ = nullptr;
};

// A window made for one test, shown, active and ready for typing.
std::unique_ptr<TForm1> showForm();

// Types text into whatever has the focus, one key at a time, as a player types.
void typeText(TForm1& form, const QString& text);

// Presses a key with the window's focus.
void press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Presses a key that carries the given text, as the X server's keyboard mapping gives it: Enter
// with any modifier, and Ctrl+M, carry a carriage return there.
void pressTyping(TForm1& form, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);

enum class Settle : std::uint8_t { WaitForStrayBoxes, No };

// Presses a key with the window's focus, noting and dismissing (with dismissKey) every box that
// opens; with WaitForStrayBoxes it then waits long enough for a box that the dismissing key
// might wrongly have opened next.
QList<SeenBox> pressWatchingBoxes(TForm1& form, Qt::Key key,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                                  Qt::Key dismissKey = Qt::Key_Return,
                                  Settle settle = Settle::WaitForStrayBoxes);

// Types the text and presses Enter, dismissing with Enter any box that opens.
QList<SeenBox> enter(TForm1& form, const QString& text, Settle settle = Settle::WaitForStrayBoxes);

// The history as the player reads it: the caption split at its carriage returns.
QStringList historyLines(const TForm1& form);

// The size a plain label takes for the history's caption in this font: the size the history must
// keep.
QSize plainLabelSize(const QString& caption, const QFont& font);

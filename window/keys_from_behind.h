// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QList>
#include <QObject>

class QDialog;
class QShortcut;
class QWindow;

// Lets the keys that dismiss a modal box (Enter, keypad Enter, Escape) work from the window
// behind it. A window manager may give the keyboard to that window when it is clicked (sway did,
// while the box was a window of its own on Wayland too), and Qt hands a blocked window's keys to
// no one: the game would be stuck until OK is clicked.
//
// The keys work from behind only once the keyboard has moved from the box to another of the
// game's windows. While the box has it they are off, as a shortcut takes its key before the
// accessibility bridge sees it and a screen reader would no longer echo it there; and before the
// box first has it, the Enter that opened the box may still be held down in the window behind.
// A held key's repeats never count.
class KeysFromBehind : public QObject {
    Q_OBJECT

public:
    explicit KeysFromBehind(QDialog* box);

private:
    void followKeyboard(QWindow* focus);

    QDialog* box_;
    QList<QShortcut*> keys_;
};

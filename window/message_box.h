// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QDialog>

#include "window/keys_from_behind.h"

class QScreen;

// The program's modal message: its text, no icon and one OK button that Enter, Escape, a click
// and the close button all dismiss. It is centred on the primary screen, wraps its text at half
// the screen's width, starts a new line at each carriage return and bears the application title.
// It offers the window manager a title and a close button only, and cannot be minimized. It is
// centred again whenever the primary screen changes. Its keys work from the window behind it too
// (KeysFromBehind).
class MessageBox : public QDialog {
    Q_OBJECT

public:
    MessageBox(const QString& text, QWidget* parent);

    // Shows the text and returns once the player has dismissed it.
    static void showMessage(QWidget* parent, const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void centreOnPrimaryScreen();
    void followScreen(QScreen* screen);

    KeysFromBehind keysFromBehind_;
};

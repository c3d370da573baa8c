// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>

#include <QDialog>
#include <QFont>

#include "window/keys_from_behind.h"

class QScreen;
class QToolButton;
class QVBoxLayout;

// The program's modal message: its text, no icon and one OK button that Enter, Escape, a click
// and the close button all dismiss. It wraps its text at half the screen's width, starts a new
// line at each carriage return and bears the application title.
//
// Where the display server lets a program place its windows (X11), the box is a window of its
// own, centred on the primary screen, and centred again whenever that screen changes. It offers
// the window manager a title and a close button only, and cannot be minimized; its keys work from
// the window behind it too (KeysFromBehind).
//
// A native Wayland client cannot place a window, and some compositors put a dialog wherever they
// like (Weston anywhere on the output, its parent notwithstanding). There the box is drawn inside
// the parent window instead, centred in it, with its own title row and close button, over a
// shade that takes the window's clicks; Tab stays in the box.
class MessageBox : public QDialog {
    Q_OBJECT

public:
    enum class Placement : std::uint8_t { OwnWindow, InsideParent };

    MessageBox(const QString& text, QWidget* parent, Placement placement = Placement::OwnWindow);

    // Shows the text and returns once the player has dismissed it.
    static void showMessage(QWidget* parent, const QString& text,
                            Placement placement = placementHere());

    // Inside the parent on a Wayland display, a window of its own elsewhere.
    static Placement placementHere();

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addTitleRow(QVBoxLayout* column);
    QFont titleFont() const;
    void centreOnPrimaryScreen();
    void followScreen(QScreen* screen);

    const Placement placement_;
    QToolButton* close_ = nullptr; // inside the parent only

    KeysFromBehind keysFromBehind_;
};

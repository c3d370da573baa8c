// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/keys_from_behind.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWindow>

KeysFromBehind::KeysFromBehind(QDialog* box)
    : box_(box)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto* const shortcut = new QShortcut(QKeySequence(key), box);
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(false);
        // Off until the keyboard moves: when the box appears, the window behind it still has it.
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, box, &QDialog::accept);
        keys_.append(shortcut);
    }
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeysFromBehind::followKeyboard);
}

void KeysFromBehind::followKeyboard(QWindow* focus)
{
    const bool behind = focus != nullptr && focus != box_->window()->windowHandle();
    for (QShortcut* const key : keys_) {
        key->setEnabled(behind);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QLineEdit>

// The guess box: a line edit that reports every character typed into it, Enter included as
// character 13, before handling the key as a line edit does.
class GuessEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit GuessEdit(QWidget* parent);

signals:
    void characterTyped(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

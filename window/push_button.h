// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>

#include <QPushButton>

// A push button that carries a Tag and, while it has the focus, clicks on Enter pressed without
// Shift, Ctrl, Alt or Super. The key goes no further than the button.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    int32_t Tag = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

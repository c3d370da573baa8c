// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QObject>

#include "game/game.h"
#include "window/tform1.h"
#include "window_driver.h"

// What the window's test classes share: each test function gets a window of its own, shown,
// active and ready for typing, in a game whose secret is the class's (or the drawn one, when it
// gives none), and the window is gone before the next test begins.
class WindowTest : public QObject {
    Q_OBJECT

public:
    explicit WindowTest(std::optional<int32_t> secret = std::nullopt)
        : secret_(secret)
    {
    }

protected slots:
    void init()
    {
        form_ = showForm();
        if (secret_) {
            game::GameState.Secret = *secret_;
        }
    }
    void cleanup() { form_.reset(); }

protected:
    std::unique_ptr<TForm1> form_;

private:
    const std::optional<int32_t> secret_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

// Keeps the accessibility bridge's warnings off the terminal. Qt 6.8's bridge warns each time a
// screen reader asks after an object that is gone, and Orca 48 asks after a closed message box's
// objects hundreds of times in a game: word for Qt's developers, not the player, and nothing the
// game can answer. QT_LOGGING_RULES still turns them on.
void quietAccessibilityBridge();

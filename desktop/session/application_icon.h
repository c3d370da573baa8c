// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QIcon;

// The 32 x 32 picture the game's windows carry in their title bars and task bars.
QIcon applicationIcon();

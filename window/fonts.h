// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QFont>

// The game's lettering: Arial at a size in points, or the first of its metric-compatible faces
// that the desktop has, so that every text keeps the width the layout was made for.
QFont arialFont(int pointSize, bool bold = false);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QString>

// The program's title, made from its executable's file name: the directory dropped, everything
// from the first full stop on cut off, and every character after the first in lower case
// ("/opt/MyGame.Test.bin" gives "Mygame"). Message boxes bear it.
QString applicationTitle(const QString& executablePath);

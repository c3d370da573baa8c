// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QString>

class QWidget;

// Gives the application its icon right after the window's first paint. Reading the image wakes
// Qt's image-format plugins, which would otherwise hold up the first paint by a few milliseconds.
void setApplicationIconAfterFirstPaint(QWidget* window, const QString& iconFile);

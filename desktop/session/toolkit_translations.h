// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QCoreApplication;

// Gives Qt's own texts in the window (the guess box's context menu among them) in Russian,
// whatever the desktop's language, as every other text of the window is. They come from Qt's
// translations as Debian installs them; without those the texts stay in English.
void installToolkitTranslations(QCoreApplication& application);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/fonts.h"

#include <QStringList>

QFont arialFont(int pointSize, bool bold)
{
    // Qt does not follow fontconfig's aliases for a missing Arial; without the list it would
    // take its own fallback, whose wider letters run the prompt under the guess box.
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Nimbus Sans L")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

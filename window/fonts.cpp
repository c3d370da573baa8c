// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/fonts.h"

#include <array>

#include <QFontDatabase>
#include <QString>

namespace {

// Arial first, then the faces made to its metrics, in a fixed order. Asked for a missing Arial,
// Qt 6.4 follows fontconfig's aliases only without a style hint, and then takes whichever
// metric-compatible face the alias files put first (Arimo before Liberation Sans on Debian 12);
// with the sans-serif hint it takes fontconfig's sans-serif face (DejaVu Sans) once neither
// Liberation Sans nor Arimo is installed, whose wider letters run the prompt under the guess box.
QString arialFamily()
{
    static const QString family = [] {
        const std::array<QString, 5> faces{
            QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L")};
        for (const QString& face : faces) {
            if (QFontDatabase::hasFamily(face)) {
                return face;
            }
        }
        return faces.front();
    }();
    return family;
}

} // namespace

QFont arialFont(int pointSize, bool bold)
{
    QFont font(arialFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

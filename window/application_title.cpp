// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/application_title.h"

#include <QFileInfo>

QString applicationTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype fullStop = name.indexOf(QLatin1Char('.'));
    if (fullStop >= 0) {
        name.truncate(fullStop);
    }
    if (name.isEmpty()) {
        return name;
    }
    // The first character keeps its case, even when it takes two UTF-16 units.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/toolkit_logging.h"

#include <QLoggingCategory>

void quietAccessibilityBridge()
{
    // Rules set here come before QT_LOGGING_RULES, which overrides them.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}

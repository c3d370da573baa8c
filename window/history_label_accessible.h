// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QAccessibleInterface>

// Qt's accessibility factory for the history label (HistoryLabel): its accessible, or null for
// any other object. To a screen reader the history is a label whose name is its text, and whose
// text can be read line by line.
QAccessibleInterface* historyLabelAccessible(const QString& className, QObject* object);

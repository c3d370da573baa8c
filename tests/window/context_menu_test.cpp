// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "desktop/session/toolkit_translations.h"
#include "window_driver.h"

// The guess box's context menu speaks Russian, as the rest of the window does, in any locale.
class ContextMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        installToolkitTranslations(*QCoreApplication::instance());
    }

    void theGuessBoxMenuIsInRussian()
    {
        const auto form = showForm();
        typeText(*form, QStringLiteral("12"));
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10),
                                  form->Edit1->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(form->Edit1, &request);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        const auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                items << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            }
        }
        QCOMPARE(items, QStringList({"Отменить действие", "Повторить действие", "Вырезать",
                                     "Копировать", "Вставить", "Удалить", "Выделить всё"}));
    }
};

QTEST_MAIN(ContextMenuTest)
#include "context_menu_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QTest>

#include "game/game.h"
#include "window_driver.h"
#include "window_test.h"

// Every place that empties the guess box leaves nothing to undo, so an old guess cannot come back.
class EmptyingTest : public WindowTest {
    Q_OBJECT

public:
    EmptyingTest()
        : WindowTest(1243)
    {
    }

private slots:
    void nothingComesBackWithUndo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("clicks"); // on the button after Enter
        QTest::newRow("after a refusal") << "5432x" << 0;
        QTest::newRow("after a scored guess") << "5432" << 0;
        QTest::newRow("after a win") << "1243" << 0;
        QTest::newRow("after giving up") << "54" << 1;
        QTest::newRow("after continuing") << "54" << 2;
    }

    void nothingComesBackWithUndo()
    {
        QFETCH(QString, typed);
        QFETCH(int, clicks);
        if (clicks == 0) {
            enter(*form_, typed);
        } else {
            typeText(*form_, typed);
        }
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
        }
        QCOMPARE(form_->Edit1->text(), QString());
        QVERIFY(!form_->Edit1->isUndoAvailable());
        QVERIFY(!form_->Edit1->isRedoAvailable());
        if (form_->Edit1->isEnabled()) {
            press(*form_, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(form_->Edit1->text(), QString());
        }
    }
};

QTEST_MAIN(EmptyingTest)
#include "emptying_test.moc"

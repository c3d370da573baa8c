// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QScreen>
#include <QTest>

#include "game/game.h"
#include "window_driver.h"
#include "window_test.h"

// Runs on a screen 600 pixels wide and 120 high, where the history soon outgrows the window.
class TinyScreenTest : public WindowTest {
    Q_OBJECT

public:
    TinyScreenTest()
        : WindowTest(1234)
    {
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(600, 120)); }

    // A line running past the right edge is cut off there; only the height is ever compared.
    void aWideLineDoesNotShrinkTheHistory()
    {
        enter(*form_, QStringLiteral("1342"), Settle::No);
        QCOMPARE_GT(form_->Label1->x() + form_->Label1->width(), form_->width());
        QCOMPARE_LE(form_->Label1->y() + form_->Label1->height(), form_->height());
        QCOMPARE(form_->Label1->font().pointSize(), 20);
    }

    void shrinkingStopsAtTheSmallestSize()
    {
        for (int i = 0; i < 120; ++i) {
            enter(*form_, QStringLiteral("5678"), Settle::No);
        }
        QCOMPARE(form_->Label1->font().pointSize(), 1);
        QCOMPARE_GT(form_->Label1->y() + form_->Label1->height(), form_->height());
        QCOMPARE(historyLines(*form_).size(), 121);
        QCOMPARE(form_->Edit1->text(), QString());
    }

    // Half this screen's width is 300 pixels: the longest message wraps there.
    void aMessageWrapsAtHalfTheScreenWidth()
    {
        const QList<SeenBox> boxes = enter(*form_, QStringLiteral("x"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].textWraps);
        QCOMPARE(boxes[0].textWidth, 300);
    }
};

QTEST_MAIN(TinyScreenTest)
#include "tiny_screen_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QTest>

#include "game/game.h"
#include "window/fonts.h"
#include "window_driver.h"
#include "window_test.h"

namespace {

int historyPoints(const TForm1& form)
{
    return form.Label1->font().pointSize();
}

int historyBottom(const TForm1& form)
{
    return form.Label1->y() + form.Label1->height();
}

// The height the history would take at another size.
int heightAt(const TForm1& form, int points)
{
    QFont font = form.Label1->font();
    font.setPointSize(points);
    return plainLabelSize(form.Label1->caption(), font).height();
}

// Fills the history with guesses that cannot win.
void enterMisses(TForm1& form, int count)
{
    game::GameState.Secret = 1234;
    for (int i = 0; i < count; ++i) {
        enter(form, QStringLiteral("5678"), Settle::No);
    }
}

} // namespace

class ShrinkingTest : public WindowTest {
    Q_OBJECT

private slots:
    void aHistoryThatFitsKeepsItsSize()
    {
        enterMisses(*form_, 10);
        QCOMPARE(historyPoints(*form_), 20);
        QCOMPARE(historyLines(*form_).size(), 11);
    }

    // After every entry the history ends at or above the client area's bottom, at the largest
    // size at which it does: one point more would overflow.
    void aLongHistoryShrinksOnePointAtATime()
    {
        int previous = historyPoints(*form_);
        for (int entry = 1; entry <= 90; ++entry) {
            enterMisses(*form_, 1);
            const int points = historyPoints(*form_);
            QVERIFY2(historyBottom(*form_) <= form_->height(), qPrintable(QString::number(entry)));
            QCOMPARE_LE(points, previous);
            if (points < 20) {
                QVERIFY2(heightAt(*form_, points + 1) > form_->height(),
                         qPrintable(QStringLiteral("entry %1 at %2 pt").arg(entry).arg(points)));
            }
            previous = points;
        }
        QCOMPARE_LT(previous, 20);
    }

    void theSizeCarriesOverIntoLaterGames()
    {
        enterMisses(*form_, 40);
        // The winning line joins the history, and may shrink it, before the history is emptied.
        game::GameState.Secret = 1234;
        QCOMPARE(enter(*form_, QStringLiteral("1234")).size(), 1);
        QCOMPARE(form_->Label1->caption(), QString());
        const int shrunk = historyPoints(*form_);
        QCOMPARE_LT(shrunk, 20);

        enterMisses(*form_, 1);
        QCOMPARE(historyPoints(*form_), shrunk);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Label1->caption(), QString());
        QCOMPARE(historyPoints(*form_), shrunk);
    }

    void theAnswerLineIsNotShrunkFor()
    {
        // Misses until the answer would be a line too many at 20 points (how many depends on
        // the face's line spacing).
        const QString answer = QStringLiteral("\rОтвет - число 1234");
        while (plainLabelSize(form_->Label1->caption() + answer, arialFont(20)).height() <=
               form_->height()) {
            enterMisses(*form_, 1);
        }
        QCOMPARE(historyPoints(*form_), 20);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(historyLines(*form_).last(), QStringLiteral("Ответ - число 1234"));
        QCOMPARE_GT(historyBottom(*form_), form_->height());
        QCOMPARE(historyPoints(*form_), 20);
    }
};

QTEST_MAIN(ShrinkingTest)
#include "shrinking_test.moc"

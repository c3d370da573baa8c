#include <QLabel>
#include <QTest>

#include "game/game.h"
#include "window/line_breaks.h"
#include "window_driver.h"

namespace {

int HistoryPoints(const TForm1& form)
{
    return form.Label1->font().pointSize();
}

int HistoryBottom(const TForm1& form)
{
    return form.Label1->y() + form.Label1->height();
}

// The height a plain label with the history's text would take at another size.
// (A label inside a window: a window of its own would be kept within the screen.)
int HeightAt(const TForm1& form, int points)
{
    QWidget parent;
    auto* const probe = new QLabel(WithLineBreaks(form.Label1->caption()), &parent);
    probe->setTextFormat(Qt::PlainText);
    QFont font = form.Label1->font();
    font.setPointSize(points);
    probe->setFont(font);
    probe->adjustSize();
    return probe->height();
}

// Fills the history with guesses that cannot win.
void EnterMisses(TForm1& form, int count)
{
    game::GameState.Secret = 1234;
    for (int i = 0; i < count; ++i) {
        Enter(form, QStringLiteral("5678"), Settle::No);
    }
}

} // namespace

class ShrinkingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowForm(); }
    void cleanup() { form_.reset(); }

    void aHistoryThatFitsKeepsItsSize()
    {
        EnterMisses(*form_, 10);
        QCOMPARE(HistoryPoints(*form_), 20);
        QCOMPARE(HistoryLines(*form_).size(), 11);
    }

    // After every entry the history ends at or above the client area's bottom, at the largest
    // size at which it does: one point more would overflow.
    void aLongHistoryShrinksOnePointAtATime()
    {
        int previous = HistoryPoints(*form_);
        for (int entry = 1; entry <= 90; ++entry) {
            EnterMisses(*form_, 1);
            const int points = HistoryPoints(*form_);
            QVERIFY2(HistoryBottom(*form_) <= form_->height(), qPrintable(QString::number(entry)));
            QVERIFY(points <= previous);
            if (points < 20) {
                QVERIFY2(HeightAt(*form_, points + 1) > form_->height(),
                         qPrintable(QStringLiteral("entry %1 at %2 pt").arg(entry).arg(points)));
            }
            previous = points;
        }
        QVERIFY(previous < 20);
    }

    void theSizeCarriesOverIntoLaterGames()
    {
        EnterMisses(*form_, 40);
        // The winning line joins the history, and may shrink it, before the history is emptied.
        game::GameState.Secret = 1234;
        QCOMPARE(Enter(*form_, QStringLiteral("1234")).size(), 1);
        QCOMPARE(form_->Label1->caption(), QString());
        const int shrunk = HistoryPoints(*form_);
        QVERIFY(shrunk < 20);

        EnterMisses(*form_, 1);
        QCOMPARE(HistoryPoints(*form_), shrunk);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Label1->caption(), QString());
        QCOMPARE(HistoryPoints(*form_), shrunk);
    }

    void theAnswerLineIsNotShrunkFor()
    {
        // Twenty-four lines fill the window at 20 points; the answer makes a twenty-fifth.
        EnterMisses(*form_, 23);
        QCOMPARE(HistoryPoints(*form_), 20);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(HistoryLines(*form_).last(), QStringLiteral("Ответ - число 1234"));
        QVERIFY(HistoryBottom(*form_) > form_->height());
        QCOMPARE(HistoryPoints(*form_), 20);
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(ShrinkingTest)
#include "shrinking_test.moc"

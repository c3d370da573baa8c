#include <QApplication>
#include <QScreen>
#include <QTest>

#include "game/game.h"
#include "window_driver.h"

namespace {

// This test's executable is named GuessEntry.Tests: its boxes are titled by that name's rule.
const QString kApplicationTitle = QStringLiteral("Guessentry");

} // namespace

class GuessEntryTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = ShowForm();
        game::GameState.Secret = 1243;
    }
    void cleanup() { form_.reset(); }

    void refusalShowsItsMessageAndEmptiesTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << ""
                                 << "Число должно быть четырехзначным!";
        QTest::newRow("too short") << "123"
                                   << "Число должно быть четырехзначным!";
        QTest::newRow("too long") << "12345"
                                  << "Число должно быть четырехзначным!";
        QTest::newRow("letters") << "12ab"
                                 << "Вы должны ввести ЧИСЛО без каких бы то ни было других знаков!";
        QTest::newRow("cyrillic")
            << "12зз"
            << "Вы должны ввести ЧИСЛО без каких бы то ни было других знаков!";
        QTest::newRow("space") << "123 4"
                               << "Вы должны ввести ЧИСЛО без каких бы то ни было других знаков!";
        QTest::newRow("leading zero") << "0123"
                                      << "Число не должно начинаться с нуля!";
        QTest::newRow("repeat") << "1231"
                                << "В числе не должно быть повторяющихся цифр!";
    }

    void refusalShowsItsMessageAndEmptiesTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const QList<SeenBox> boxes = Enter(*form_, typed);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, kApplicationTitle);
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(form_->Label1->caption(), QString());
    }

    void boxStandsCentredOnTheScreen()
    {
        const QList<SeenBox> boxes = Enter(*form_, QStringLiteral("12"));
        QCOMPARE(boxes.size(), 1);
        const QPoint offset =
            boxes[0].frame.center() - QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
        // "Число должно быть четырехзначным!" fits on one line within half of 800 pixels.
        QVERIFY2(!boxes[0].textWraps, qPrintable(QString::number(boxes[0].textWidth)));
    }

    void escapeDismissesTheBoxToo()
    {
        Type(*form_, QStringLiteral("7"));
        BoxDismisser dismisser(*form_, Qt::Key_Escape);
        Press(*form_, Qt::Key_Return);
        QTest::qWait(30);
        QCOMPARE(dismisser.seen.size(), 1);
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(form_->Edit1->text(), QString());
    }

    void guessAddsItsLineToTheHistory()
    {
        QCOMPARE(Enter(*form_, QStringLiteral("1234")).size(), 0);
        QCOMPARE(form_->Label1->caption(), QStringLiteral("\r1234 - 2 быка, 2 коровы"));
        // Shown as two lines, the first empty.
        QCOMPARE(form_->Label1->lineCount(), 2);
        QCOMPARE(form_->Label1->line(0), QString());
        QCOMPARE(form_->Label1->line(1), QStringLiteral("1234 - 2 быка, 2 коровы"));
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(game::GameState.Secret, 1243);
    }

    void sameGuessTwiceAddsTwoLines()
    {
        Enter(*form_, QStringLiteral("5678"));
        Enter(*form_, QStringLiteral("5678"));
        QCOMPARE(HistoryLines(*form_),
                 QStringList({"", "5678 - ничего подобного!", "5678 - ничего подобного!"}));
        QCOMPARE(game::GameState.Attempts, 2);
    }

    void keypadEnterSubmitsAndOtherKeysOnlyType()
    {
        Type(*form_, QStringLiteral("12x4"));
        QCOMPARE(form_->Edit1->text(), QStringLiteral("12x4"));
        QCOMPARE(game::GameState.Attempts, 0);
        form_->Edit1->clear();
        Type(*form_, QStringLiteral("3412"));
        Press(*form_, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(HistoryLines(*form_), QStringList({"", "3412 - 4 коровы"}));
    }

    void winAfterRefusalsReportsEveryAttempt()
    {
        Enter(*form_, QStringLiteral("12"));
        Enter(*form_, QStringLiteral("abcd"));
        Enter(*form_, QStringLiteral("1123"));
        const QList<SeenBox> boxes = Enter(*form_, QStringLiteral("1243"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Вы отгадали число!\nКоличество попыток: 4"));
        QCOMPARE(boxes[0].title, kApplicationTitle);
        // The winning line stands in the history while the box is up.
        QCOMPARE(boxes[0].history, QStringLiteral("\r1243 - 4 быка"));

        QCOMPARE(form_->Label1->caption(), QString());
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(game::GameState.Attempts, 0);
        QVERIFY(IsValidSecret(game::GameState.Secret));
    }

    void winAtTheFirstTry()
    {
        const QList<SeenBox> boxes = Enter(*form_, QStringLiteral("1243"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Вы отгадали число!\nКоличество попыток: 1"));
    }

    void nextGameStartsFresh()
    {
        Enter(*form_, QStringLiteral("1243"));
        const int32_t secret = game::GameState.Secret;
        Enter(*form_, QStringLiteral("5678"));
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(game::GameState.Secret, secret);
        QCOMPARE(HistoryLines(*form_).size(), 2);
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(GuessEntryTest)
#include "guess_entry_test.moc"

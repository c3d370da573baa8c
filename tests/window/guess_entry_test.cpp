// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "game/game.h"
#include "refusals.h"
#include "window/line_breaks.h"
#include "window_driver.h"
#include "window_test.h"

namespace {

// This test's executable is named GuessEntry.Tests: its boxes are titled by that name's rule.
const QString kApplicationTitle = QStringLiteral("Guessentry");

} // namespace

class GuessEntryTest : public WindowTest {
    Q_OBJECT

public:
    GuessEntryTest()
        : WindowTest(1243)
    {
    }

private slots:
    void refusalShowsItsMessageAndEmptiesTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString notFourDigits = QString::fromStdString(kNotFourDigits);
        const QString notANumber = QString::fromStdString(kNotANumber);
        QTest::newRow("nothing") << "" << notFourDigits;
        QTest::newRow("too short") << "123" << notFourDigits;
        QTest::newRow("too long") << "12345" << notFourDigits;
        QTest::newRow("letters") << "12ab" << notANumber;
        QTest::newRow("cyrillic") << "12зз" << notANumber;
        QTest::newRow("space") << "123 4" << notANumber;
        QTest::newRow("leading zero") << "0123" << QString::fromStdString(kLeadingZero);
        QTest::newRow("repeat") << "1231" << QString::fromStdString(kRepeatedDigit);
    }

    void refusalShowsItsMessageAndEmptiesTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const QList<SeenBox> boxes = enter(*form_, typed);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, kApplicationTitle);
        QCOMPARE(boxes[0].role, QAccessible::AlertMessage);
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(form_->Label1->caption(), QString());
    }

    void boxStandsCentredOnTheScreen()
    {
        const QList<SeenBox> boxes = enter(*form_, QStringLiteral("12"));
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
        typeText(*form_, QStringLiteral("7"));
        const QList<SeenBox> boxes =
            pressWatchingBoxes(*form_, Qt::Key_Return, Qt::NoModifier, Qt::Key_Escape);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(form_->Edit1->text(), QString());
    }

    void keysOnTheWindowBehindTheBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("boxHadKeyboard");
        QTest::addColumn<bool>("dismisses");
        const int enter = Qt::Key_Return;
        const int none = Qt::NoModifier;
        QTest::newRow("enter") << enter << none << false << true << true;
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << false << true << true;
        QTest::newRow("space") << int(Qt::Key_Space) << none << false << true << false;
        // The Enter that opened the box, still held down.
        QTest::newRow("enter held") << enter << none << true << true << false;
        QTest::newRow("enter before the box had the keyboard")
            << enter << none << false << false << false;
    }

    // As under a compositor that gives the keyboard to the window behind the box when that
    // window is clicked.
    void keysOnTheWindowBehindTheBox()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, repeat);
        QFETCH(bool, boxHadKeyboard);
        QFETCH(bool, dismisses);
        bool sent = false;
        bool leftUp = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* const box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (box == nullptr || sent) {
                return;
            }
            sent = true;
            QWindow* const behind = form_->windowHandle();
            if (boxHadKeyboard) {
                QTRY_COMPARE(QGuiApplication::focusWindow(), box->windowHandle());
                behind->requestActivate();
            }
            // Before the box has the keyboard, the window behind still has it.
            QTRY_COMPARE(QGuiApplication::focusWindow(), behind);
            const auto keyModifiers = Qt::KeyboardModifiers(modifiers);
            QTest::simulateEvent(behind, true, key, keyModifiers, {}, repeat);
            QTest::simulateEvent(behind, false, key, keyModifiers, {}, repeat);
            // A key that goes nowhere would leave the game behind the box for good.
            QTimer::singleShot(1000, box, [&leftUp, box] {
                leftUp = true;
                box->reject();
            });
        });
        poll.start();
        typeText(*form_, QStringLiteral("12"));
        press(*form_, Qt::Key_Return);
        QVERIFY(sent);
        QCOMPARE(leftUp, !dismisses);
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(form_->Edit1->text(), QString());
    }

    void guessAddsItsLineToTheHistory()
    {
        QCOMPARE(enter(*form_, QStringLiteral("1234")).size(), 0);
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

    void threeBullsDoNotWin()
    {
        QCOMPARE(enter(*form_, QStringLiteral("1240")).size(), 0);
        QCOMPARE(form_->Label1->caption(), QStringLiteral("\r1240 - 3 быка"));
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(game::GameState.Secret, 1243);
    }

    void sameGuessTwiceAddsTwoLines()
    {
        enter(*form_, QStringLiteral("5678"));
        enter(*form_, QStringLiteral("5678"));
        QCOMPARE(historyLines(*form_),
                 QStringList({"", "5678 - ничего подобного!", "5678 - ничего подобного!"}));
        QCOMPARE(game::GameState.Attempts, 2);
    }

    void otherKeysOnlyType()
    {
        typeText(*form_, QStringLiteral("12x4"));
        QCOMPARE(form_->Edit1->text(), QStringLiteral("12x4"));
        QCOMPARE(game::GameState.Attempts, 0);
        QCOMPARE(form_->Label1->caption(), QString());
    }

    // Only the keys that type a carriage return submit the guess.
    void keysThatSubmit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("submits");
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("shift+enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("ctrl+m") << int(Qt::Key_M) << int(Qt::ControlModifier) << true;
        QTest::newRow("ctrl+enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("alt+enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
        QTest::newRow("super+enter") << int(Qt::Key_Return) << int(Qt::MetaModifier) << false;
        QTest::newRow("ctrl+keypad enter")
            << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier) << false;
        QTest::newRow("ctrl+shift+enter")
            << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("shift+alt+enter")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier | Qt::AltModifier) << false;
    }

    void keysThatSubmit()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, submits);
        typeText(*form_, QStringLiteral("3412"));
        pressTyping(*form_, Qt::Key(key), QString(kCarriageReturn),
                    Qt::KeyboardModifiers(modifiers));
        if (submits) {
            QCOMPARE(historyLines(*form_), QStringList({"", "3412 - 4 коровы"}));
            QCOMPARE(game::GameState.Attempts, 1);
            QCOMPARE(form_->Edit1->text(), QString());
        } else {
            QCOMPARE(form_->Label1->caption(), QString());
            QCOMPARE(game::GameState.Attempts, 0);
            QCOMPARE(form_->Edit1->text(), QStringLiteral("3412"));
        }
        QCOMPARE(form_->focusWidget(), form_->Edit1);
    }

    void winReportsEveryAttemptAndDrawsANewSecret_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("attempts");
        QTest::newRow("at the first try") << QStringList() << 1;
        QTest::newRow("after three refusals") << QStringList({"12", "abcd", "1123"}) << 4;
    }

    void winReportsEveryAttemptAndDrawsANewSecret()
    {
        QFETCH(QStringList, refused);
        QFETCH(int, attempts);
        game::GameState.Secret = kUndrawableSecret;
        for (const QString& typed : refused) {
            QCOMPARE(enter(*form_, typed).size(), 1);
        }
        const QList<SeenBox> boxes = enter(*form_, QStringLiteral("1243"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
                 QStringLiteral("Вы отгадали число!\nКоличество попыток: %1").arg(attempts));
        QCOMPARE(boxes[0].title, kApplicationTitle);
        // The winning line stands in the history while the box is up.
        QCOMPARE(boxes[0].history, QStringLiteral("\r1243 - 4 быка"));

        QCOMPARE(form_->Label1->caption(), QString());
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(game::GameState.Attempts, 0);
        QVERIFY2(isPossibleSecret(game::GameState.Secret),
                 qPrintable(QString::number(game::GameState.Secret)));
    }

    void aMissLeavesTheNextGameAsDrawn()
    {
        enter(*form_, QStringLiteral("1243"));
        const int32_t secret = game::GameState.Secret;
        enter(*form_, QString::number(secret == 5678 ? 5679 : 5678));
        QCOMPARE(game::GameState.Attempts, 1);
        QCOMPARE(game::GameState.Secret, secret);
        QCOMPARE(historyLines(*form_).size(), 2);
    }
};

QTEST_MAIN(GuessEntryTest)
#include "guess_entry_test.moc"

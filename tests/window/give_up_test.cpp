// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QApplication>
#include <QTest>

#include "game/game.h"
#include "window/line_breaks.h"
#include "window_driver.h"
#include "window_test.h"

class GiveUpTest : public WindowTest {
    Q_OBJECT

public:
    GiveUpTest()
        : WindowTest(5079)
    {
    }

private slots:
    void givingUpShowsTheAnswerAndLocksTheBox()
    {
        typeText(*form_, QStringLiteral("12"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Label1->caption(), QStringLiteral("\rОтвет - число 5079"));
        QCOMPARE(form_->Button1->text(), QStringLiteral("Продолжить"));
        QCOMPARE(form_->Button1->Tag, 1);
        QCOMPARE(form_->Edit1->text(), QString());
        QVERIFY(!form_->Edit1->isEnabled());
        QCOMPARE(form_->focusWidget(), form_->Button1);

        // Typed characters reach nothing; Tab cannot reach the locked box.
        typeText(*form_, QStringLiteral("34"));
        press(*form_, Qt::Key_Tab);
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Button1);
    }

    void enterAfterGivingUpContinuesWithANewGame()
    {
        game::GameState.Secret = kUndrawableSecret;
        enter(*form_, QStringLiteral("5678"));
        enter(*form_, QStringLiteral("1"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(historyLines(*form_),
                 QStringList({"", "5678 - ничего подобного!", "Ответ - число 12430"}));

        QCOMPARE(pressWatchingBoxes(*form_, Qt::Key_Return).size(), 0);
        QCOMPARE(form_->Button1->text(), QStringLiteral("Сдаюсь!"));
        QCOMPARE(form_->Button1->Tag, 0);
        QCOMPARE(form_->Label1->caption(), QString());
        QVERIFY(form_->Edit1->isEnabled());
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(game::GameState.Attempts, 0);
        QVERIFY2(isPossibleSecret(game::GameState.Secret),
                 qPrintable(QString::number(game::GameState.Secret)));
    }

    void tabThenEnterGivesUp()
    {
        press(*form_, Qt::Key_Tab);
        QCOMPARE(form_->focusWidget(), form_->Button1);
        press(*form_, Qt::Key_Return);
        QCOMPARE(form_->Button1->Tag, 1);
        QCOMPARE(historyLines(*form_), QStringList({"", "Ответ - число 5079"}));
        QCOMPARE(game::GameState.Attempts, 0);
    }

    void focusMovesBetweenBoxAndButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
        QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier);
        QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier);
        QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier);
    }

    void focusMovesBetweenBoxAndButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        press(*form_, Qt::Key_Tab);
        QCOMPARE(form_->focusWidget(), form_->Button1);
        press(*form_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(form_->Button1->Tag, 0);
    }

    void onlyPlainEnterClicksTheButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text"); // what the key carries on X11
        QTest::addColumn<bool>("clicks");
        const QString cr(kCarriageReturn);
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << cr << true;
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << cr << true;
        QTest::newRow("shift+enter")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << cr << false;
        QTest::newRow("ctrl+enter")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << cr << false;
        QTest::newRow("alt+enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << cr << false;
        QTest::newRow("super+enter") << int(Qt::Key_Return) << int(Qt::MetaModifier) << cr << false;
        QTest::newRow("ctrl+keypad enter")
            << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier) << cr << false;
        QTest::newRow("ctrl+m") << int(Qt::Key_M) << int(Qt::ControlModifier) << cr << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << false;
    }

    void onlyPlainEnterClicksTheButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, clicks);
        press(*form_, Qt::Key_Tab);
        pressTyping(*form_, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form_->Button1->Tag, clicks ? 1 : 0);
        QCOMPARE(game::GameState.Attempts, 0);
        QVERIFY(form_->isVisible());
    }

    void continueStartsOverWhateverWasPlayed()
    {
        game::GameState.Secret = kUndrawableSecret;
        enter(*form_, QStringLiteral("1234"));
        enter(*form_, QStringLiteral("9876"));
        QCOMPARE(game::GameState.Attempts, 2);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(game::GameState.Attempts, 0);
        QCOMPARE(form_->Label1->caption(), QString());
        QVERIFY(isPossibleSecret(game::GameState.Secret));
        enter(*form_, QStringLiteral("1"));
        QCOMPARE(game::GameState.Attempts, 1);
    }
};

QTEST_MAIN(GiveUpTest)
#include "give_up_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// The message box as a native Wayland client shows it: drawn inside the window, over a shade.

#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "game/game.h"
#include "window/message_box.h"
#include "window/window_shade.h"
#include "window_driver.h"
#include "window_test.h"

namespace {

// This test's executable is named BoxInside.Tests: its boxes are titled by that name's rule.
const QString kApplicationTitle = QStringLiteral("Boxinside");
const QString kText = QStringLiteral("Число должно быть четырехзначным!");

} // namespace

class BoxInsideWindowTest : public WindowTest {
    Q_OBJECT

private:
    // Shows the box inside the window and, once it is up, runs whileUp, which must dismiss it.
    void showBox(const std::function<void(MessageBox&)>& whileUp) { showBox(*form_, whileUp); }

    void showBox(QWidget& window, const std::function<void(MessageBox&)>& whileUp)
    {
        bool leftUp = false;
        QTimer::singleShot(0, this, [&] {
            auto* const box = window.findChild<MessageBox*>();
            QVERIFY(box != nullptr);
            QTRY_VERIFY(box->isVisible());
            whileUp(*box);
            // A box left up would hold the test here for good; one dismissed is gone already,
            // and this with it.
            QTimer::singleShot(3000, box, [&leftUp, box] {
                leftUp = true;
                box->reject();
            });
        });
        MessageBox::showMessage(&window, kText, MessageBox::Placement::InsideParent);
        QVERIFY2(!leftUp, "the box was still up");
    }

    static QPoint centreOf(const QWidget& widget, const QWidget& in)
    {
        return widget.mapTo(&in, widget.rect().center());
    }

private slots:
    void standsCentredInTheWindowWithItsTitle()
    {
        showBox([this](MessageBox& box) {
            QVERIFY(!box.isWindow());
            // The title is heard as the box's name; its only text is the message.
            const QList<QLabel*> labels = box.findChildren<QLabel*>();
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels[0]->text(), kText);
            QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(&box);
            QCOMPARE(heard->role(), QAccessible::AlertMessage);
            QCOMPARE(heard->text(QAccessible::Name), kApplicationTitle);
            const QPoint offCentre = centreOf(box, *form_) - form_->rect().center();
            QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QString::number(offCentre.x())));
            // The window's own colours are black; the box keeps the application's.
            QCOMPARE(box.palette().color(QPalette::Window),
                     QApplication::palette().color(QPalette::Window));
            press(*form_, Qt::Key_Return);
        });
        QCOMPARE(form_->findChildren<WindowShade*>().size(), 0);
    }

    // The game's window keeps to the work area; a window of another size shows the box follows.
    void staysCentredWhenTheWindowChangesSize()
    {
        QWidget window;
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        showBox(window, [&window](MessageBox& box) {
            QCOMPARE(centreOf(box, window), window.rect().center());
            window.resize(400, 300);
            QTRY_COMPARE(centreOf(box, window), QPoint(199, 149));
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        });
    }

    void dismissedByEachWayAndTheKeyGoesNoFurther_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::newRow("enter") << int(Qt::Key_Return) << QString();
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << QString();
        QTest::newRow("escape") << int(Qt::Key_Escape) << QString();
        QTest::newRow("OK") << 0 << QString();
        QTest::newRow("close button") << 0 << QStringLiteral("messageClose");
    }

    void dismissedByEachWayAndTheKeyGoesNoFurther()
    {
        QFETCH(int, key);
        QFETCH(QString, button);
        showBox([&](MessageBox& box) {
            if (key != 0) {
                press(*form_, Qt::Key(key));
            } else if (button.isEmpty()) {
                QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton);
            } else {
                QTest::mouseClick(box.findChild<QToolButton*>(button), Qt::LeftButton);
            }
        });
        QCOMPARE(game::GameState.Attempts, 0);
        QCOMPARE(form_->Edit1->text(), QString());
    }

    void theWindowTakesNoInputWhileTheBoxIsUp()
    {
        const QString caption = form_->Button1->text();
        showBox([this, caption](MessageBox& box) {
            QWidget* const ok = box.findChild<QPushButton*>();
            QTRY_COMPARE(form_->focusWidget(), ok);
            // A click on the give-up button behind the shade, then on the guess box.
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                              centreOf(*form_->Button1, *form_));
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                              centreOf(*form_->Edit1, *form_));
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
                press(*form_, key);
                QCOMPARE(form_->focusWidget(), ok);
            }
            typeText(*form_, QStringLiteral("12"));
            QCOMPARE(form_->Button1->text(), caption);
            QCOMPARE(form_->Edit1->text(), QString());
            QVERIFY(box.isVisible());
            press(*form_, Qt::Key_Return);
        });
        // Gone with the box: the window takes clicks again.
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(form_->Button1->text() != caption);
    }
};

QTEST_MAIN(BoxInsideWindowTest)
#include "box_inside_window_test.moc"

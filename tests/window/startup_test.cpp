// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "game/game.h"
#include "window_driver.h"

namespace {

// Text is antialiased: its strokes may come out a shade off the pure colour at some densities.
bool closeTo(QRgb pixel, QRgb colour)
{
    return qAbs(qRed(pixel) - qRed(colour)) <= 8 && qAbs(qGreen(pixel) - qGreen(colour)) <= 8 &&
           qAbs(qBlue(pixel) - qBlue(colour)) <= 8;
}

// A rectangle in device-independent pixels as pixels of a picture taken at the screen's density.
QRect inPicture(const QImage& image, const QRect& logical)
{
    const qreal ratio = image.devicePixelRatio();
    return {QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
            QPoint(qRound((logical.right() + 1) * ratio) - 1,
                   qRound((logical.bottom() + 1) * ratio) - 1)};
}

// Counts the pixels of (nearly) one colour inside a rectangle of a picture of the window.
int pixelsOf(const QImage& image, const QRect& logical, QRgb colour)
{
    const QRect area = inPicture(image, logical);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += closeTo(image.pixel(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// Liberation Sans, which the game's package brings; a run that hides it names the face expected
// in its place.
QString expectedFontFamily()
{
    return qEnvironmentVariable("BAC_EXPECTED_FONT_FAMILY", QStringLiteral("Liberation Sans"));
}

// A face's family without the foundry that Qt names beside some families
// ("Nimbus Sans [urw]" on Debian 12, "Nimbus Sans [UKWN]" on Debian 13).
QString familyOf(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    return family.left(family.indexOf(QStringLiteral(" [")));
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { form_.reset(); }

    void opensReadyForTheFirstGuess()
    {
        game::GameState.Attempts = 5;
        form_ = showForm();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Быки и коровы"));
        // Screen readers find the title on the window's accessible.
        QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(form_.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Быки и коровы"));
        QVERIFY(isPossibleSecret(game::GameState.Secret));
        QCOMPARE(game::GameState.Attempts, 0);
        QCOMPARE(form_->Label1->caption(), QString());
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->focusWidget(), form_->Edit1);
        QCOMPARE(form_->Label2->text(), QStringLiteral("Введите Ваше число:"));
        QCOMPARE(form_->Button1->text(), QStringLiteral("Сдаюсь!"));
        QCOMPARE(form_->Button1->Tag, 0);
        QVERIFY(form_->Edit1->isEnabled());
    }

    void controlsStandWhereTheyBelong()
    {
        form_ = showForm();
        QCOMPARE(form_->Label1->pos(), QPoint(424, 0));
        QCOMPARE(form_->Label2->pos(), QPoint(0, 24));
        QCOMPARE(form_->Edit1->geometry(), QRect(274, 8, 129, form_->Edit1->sizeHint().height()));
        if (expectedFontFamily() != QStringLiteral("Nimbus Sans")) {
            // Faces with Arial's heights as well as its widths give the box its design height.
            QCOMPARE(form_->Edit1->height(), 69);
        }
        QCOMPARE(form_->Button1->geometry(), QRect(0, 432, 193, 57));
        // The prompt is sized to its text in a font metric-compatible with Arial.
        QCOMPARE(form_->Label2->size(), form_->Label2->sizeHint());
        QVERIFY2(qAbs(form_->Label2->width() - 273) <= 4,
                 qPrintable(QString::number(form_->Label2->width())));
        // The button's longer caption fits within its frame.
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Button1->text(), QStringLiteral("Продолжить"));
        QStyleOptionButton option;
        option.initFrom(form_->Button1);
        const QRect contents = form_->Button1->style()->subElementRect(
            QStyle::SE_PushButtonContents, &option, form_->Button1);
        QCOMPARE_LE(form_->Button1->fontMetrics().horizontalAdvance(form_->Button1->text()),
                    contents.width());
    }

    void fontsResolveToArialMetrics_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("history") << "Label1" << 20 << 27 << false;
        QTest::newRow("prompt") << "Label2" << 20 << 27 << false;
        QTest::newRow("guess box") << "Edit1" << 42 << 56 << true;
        QTest::newRow("button") << "Button1" << 25 << 33 << false;
    }

    void fontsResolveToArialMetrics()
    {
        QFETCH(QString, control);
        QFETCH(int, points);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        form_ = showForm();
        const auto* const widget = form_->findChild<const QWidget*>(control);
        QVERIFY(widget != nullptr);
        const QFontInfo info(widget->font());
        QCOMPARE(familyOf(widget->font()), expectedFontFamily());
        QCOMPARE(info.pointSize(), points);
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), bold);
    }

    // What the player sees: black around everything, white prompt, red guess on white, lime
    // history.
    void coloursOnTheScreen()
    {
        form_ = showForm();
        game::GameState.Secret = 9876;
        enter(*form_, QStringLiteral("1234"));
        typeText(*form_, QStringLiteral("88"));
        const QImage image = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb black = qRgb(0, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        const QRect empty(250, 200, 150, 150);
        const QRect emptyInPicture = inPicture(image, empty);
        QCOMPARE(pixelsOf(image, empty, black), emptyInPicture.width() * emptyInPicture.height());
        QCOMPARE_GT(pixelsOf(image, form_->Label2->geometry(), white), 200);
        QCOMPARE_GT(pixelsOf(image, form_->Label1->geometry(), qRgb(0, 255, 0)), 200);
        QCOMPARE_GT(pixelsOf(image, form_->Edit1->geometry(), qRgb(255, 0, 0)), 200);
        QCOMPARE_GT(pixelsOf(image, form_->Edit1->geometry(), white), 2000);
        // Nothing black in the field but the text cursor, a line at most two pixels wide.
        QCOMPARE_LE(pixelsOf(image, form_->Edit1->geometry(), black),
                    2 * inPicture(image, form_->Edit1->geometry()).height());
    }

    void guessBoxTakesAnyLength()
    {
        form_ = showForm();
        const QString pasted(40000, QLatin1Char('5'));
        form_->Edit1->setText(pasted);
        QCOMPARE(form_->Edit1->text().size(), pasted.size());
    }

    void frameFillsTheWorkArea()
    {
        form_ = showForm();
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_COMPARE(form_->frameGeometry(), workArea);
        form_->resize(300, 200);
        QTRY_COMPARE(form_->frameGeometry(), workArea);
        form_->move(40, 30);
        QTRY_COMPARE(form_->frameGeometry(), workArea);
    }

    // Showing the window again (as after a restore) leaves the focus where the player put it.
    void onlyTheFirstShowFocusesTheGuessBox()
    {
        form_ = showForm();
        press(*form_, Qt::Key_Tab);
        QCOMPARE(form_->focusWidget(), form_->Button1);
        form_->hide();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QCOMPARE(form_->focusWidget(), form_->Button1);
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(StartUpTest)
#include "startup_test.moc"

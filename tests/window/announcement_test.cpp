// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>

#include "game/game.h"
#include "window/announcer.h"
#include "window_driver.h"
#include "window_test.h"

namespace {

// Notes what a screen reader would present: the news each time its notification appears, as
// "text|detail", and how much of it appeared behind a message box (whose text comes first).
class PresentationRecorder : public QObject {
public:
    explicit PresentationRecorder(Announcer* announcer)
        : announcer_(announcer)
    {
        announcer->installEventFilter(this);
    }

    QStringList presented;
    int presentedBehindABox = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == announcer_ && event->type() == QEvent::Show) {
            presented << announcer_->text() + QLatin1Char('|') + announcer_->detail();
            presentedBehindABox += QApplication::activeModalWidget() != nullptr ? 1 : 0;
        }
        return false;
    }

private:
    Announcer* const announcer_;
};

} // namespace

// The news the window tells a screen reader after each action, and nothing else.
class AnnouncementTest : public WindowTest {
    Q_OBJECT

public:
    AnnouncementTest()
        : WindowTest(1243)
    {
    }

private slots:
    void init()
    {
        WindowTest::init();
        announcer_ = form_->findChild<Announcer*>();
        QVERIFY(announcer_ != nullptr);
        recorder_ = std::make_unique<PresentationRecorder>(announcer_);
    }
    void cleanup()
    {
        recorder_.reset();
        WindowTest::cleanup();
    }

    void aGuessIsToldWithItsVerdict()
    {
        enter(*form_, QStringLiteral("1234"));
        enter(*form_, QStringLiteral("5678"));
        QCOMPARE(recorder_->presented,
                 QStringList({"1234 - 2 быка, 2 коровы|", "5678 - ничего подобного!|"}));
    }

    void aRefusalIsLeftToItsBox()
    {
        QCOMPARE(enter(*form_, QStringLiteral("12")).size(), 1);
        QCOMPARE(recorder_->presented, QStringList());
    }

    void aWinIsToldBeforeItsBox()
    {
        QCOMPARE(enter(*form_, QStringLiteral("1243")).size(), 1);
        QCOMPARE(recorder_->presented, QStringList({"1243 - 4 быка|"}));
        QCOMPARE(recorder_->presentedBehindABox, 0);
    }

    void givingUpTellsTheAnswerThenTheCaption()
    {
        enter(*form_, QStringLiteral("1234"));
        press(*form_, Qt::Key_Tab);
        press(*form_, Qt::Key_Return);
        // The new caption goes with the answer where Qt's bridge does not tell it (Qt 6.4); Qt
        // 6.8's tells it itself, and the screen reader would say it twice.
        const QString answer = QLibraryInfo::version() >= QVersionNumber(6, 8)
                                   ? QStringLiteral("Ответ - число 1243|")
                                   : QStringLiteral("Ответ - число 1243|Продолжить");
        QCOMPARE(recorder_->presented.mid(1), QStringList({answer}));
        press(*form_, Qt::Key_Return);
        QCOMPARE(recorder_->presented.mid(1), QStringList({answer, "Сдаюсь!|"}));
    }

    void theNewsIsANotificationNeitherDrawnNorFocused()
    {
        enter(*form_, QStringLiteral("1234"));
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(announcer_);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("1234 - 2 быка, 2 коровы"));
        QCOMPARE(accessible->text(QAccessible::Description), QString());
        QVERIFY(announcer_->isVisible());
        QVERIFY(!form_->rect().intersects(announcer_->geometry()));
        QCOMPARE(announcer_->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form_->focusWidget(), form_->Edit1);
    }

private:
    Announcer* announcer_ = nullptr;
    std::unique_ptr<PresentationRecorder> recorder_;
};

QTEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"

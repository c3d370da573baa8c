// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QAccessible>
#include <QEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QVersionNumber>

#include "game/game.h"
#include "window/announcer.h"
#include "window_driver.h"
#include "window_test.h"

namespace {

// Notes what a screen reader would present: the news each time its notification appears, as
// "text|detail", and the button's caption at the time.
class PresentationRecorder : public QObject {
public:
    PresentationRecorder(Announcer* announcer, const QPushButton* button)
        : announcer_(announcer)
        , button_(button)
    {
        announcer->installEventFilter(this);
    }

    QStringList presented;
    QStringList captionsThen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == announcer_ && event->type() == QEvent::Show) {
            presented << announcer_->text() + QLatin1Char('|') + announcer_->detail();
            captionsThen << button_->text();
        }
        return false;
    }

private:
    Announcer* const announcer_;
    const QPushButton* const button_;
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
        recorder_ = std::make_unique<PresentationRecorder>(announcer_, form_->Button1);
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

    void aWinIsLeftToItsBox()
    {
        QCOMPARE(enter(*form_, QStringLiteral("1243")).size(), 1);
        QCOMPARE(recorder_->presented, QStringList());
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
        // Told before the caption changed, which Qt 6.8's bridge tells after it.
        QCOMPARE(recorder_->captionsThen.mid(1), QStringList({"Сдаюсь!"}));
        // Continuing is told by the guess box taking the focus, and by nothing else.
        press(*form_, Qt::Key_Return);
        QCOMPARE(recorder_->presented.mid(1), QStringList({answer}));
        QCOMPARE(form_->focusWidget(), form_->Edit1);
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

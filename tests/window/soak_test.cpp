// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <random>
#include <set>

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>

#include "game/game.h"
#include "refusals.h"
#include "window/line_breaks.h"
#include "window_driver.h"

namespace {

constexpr int kSteps = 20000;
// Every this many steps a game runs long, with no win and no giving up, so that the history
// fills the window many times over and its font reaches the smallest size.
constexpr int kLongGameEvery = 5000;
constexpr int kLongGameSteps = 1500;
// Memory is read once the first long game, the first paste and some ordinary games are over
// (every kind of box has been up and every font size used), and again at the end.
constexpr int kWarmUpSteps = 3000;
// Resident memory may wander by allocator and cache noise, never grow with the steps: a guess
// that kept its text or its undo history would add hundreds of megabytes here.
constexpr long kMemoryGrowthBoundKiB = 16L * 1024;

const QStringList kRefusals = {QStringLiteral(""),     QStringLiteral("12"),
                               QStringLiteral("12a4"), QStringLiteral("0123"),
                               QStringLiteral("1123"), QStringLiteral("98765"),
                               QStringLiteral("я"),    QStringLiteral("12 34")};

// 64 KiB of digits, pasted whole: a refusal that keeps the box busy with a long text.
const QString kPaste(qsizetype{64} * 1024, QLatin1Char('7'));

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

} // namespace

// Plays tens of thousands of random entries through the real handlers and checks, after every
// step, what the player can see and the program keeps: the history, the attempts, the button,
// the focus, the size of the history's font, an empty undo history, and memory that stays flat.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void tensOfThousandsOfEntries()
    {
        const auto form = showForm();
        std::mt19937 random(20261218);
        const auto chance = [&random](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(random) < percent;
        };
        int boxes = 0;
        int wins = 0;
        int giveUps = 0;
        int pastes = 0;
        int previousPoints = form->Label1->font().pointSize();
        std::set<int32_t> secretsAfterWins;
        long warmMemory = 0;

        for (int step = 0; step < kSteps; ++step) {
            const QString where = QStringLiteral("step %1").arg(step);
            if (step == kWarmUpSteps) {
                QCOMPARE(previousPoints, 1);
                warmMemory = residentKiB();
            }
            if (chance(10)) {
                // Shrink the window for the next entry; it is fitted back to the work area later.
                form->resize(300 + static_cast<int>(random() % 500),
                             60 + static_cast<int>(random() % 700));
            }
            const int attempts = game::GameState.Attempts;
            const QString history = form->Label1->caption();
            const bool longGame = step % kLongGameEvery < kLongGameSteps;
            int kind = static_cast<int>(random() % 100);
            if (longGame && kind >= 85) {
                kind = static_cast<int>(random() % 85);
            }
            if (step == 1 || (kind < 30 && chance(3))) {
                kind = -1;
            }

            if (kind < 0) {
                QGuiApplication::clipboard()->setText(kPaste);
                press(*form, Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(form->Edit1->text(), kPaste);
                const QList<SeenBox> seen = pressWatchingBoxes(
                    *form, Qt::Key_Return, Qt::NoModifier, Qt::Key_Return, Settle::No);
                ++pastes;
                boxes += static_cast<int>(seen.size());
                QVERIFY2(seen.size() == 1, qPrintable(where));
                QCOMPARE(seen[0].text, QString::fromStdString(kNotFourDigits));
                QCOMPARE(form->Label1->caption(), history);
                QCOMPARE(game::GameState.Attempts, attempts + 1);
            } else if (kind < 30) {
                const QString& typed = kRefusals[static_cast<int>(random() % kRefusals.size())];
                const QList<SeenBox> seen = enter(*form, typed, Settle::No);
                boxes += static_cast<int>(seen.size());
                QVERIFY2(seen.size() == 1, qPrintable(where));
                QCOMPARE(form->Label1->caption(), history);
                QCOMPARE(game::GameState.Attempts, attempts + 1);
            } else if (kind < 85) {
                int32_t guess = 0;
                do {
                    guess = 1023 + static_cast<int32_t>(random() % (9876 - 1023 + 1));
                } while (!isPossibleSecret(guess) || guess == game::GameState.Secret);
                const QString text = QString::number(guess);
                QCOMPARE(enter(*form, text, Settle::No).size(), 0);
                QVERIFY2(form->Label1->caption().startsWith(history + kCarriageReturn + text +
                                                            QStringLiteral(" - ")),
                         qPrintable(where));
                QCOMPARE_GT(form->Label1->caption().size(),
                            history.size() + text.size() + QStringLiteral(" - ").size());
                QCOMPARE(game::GameState.Attempts, attempts + 1);
            } else if (kind < 92) {
                const QList<SeenBox> seen =
                    enter(*form, QString::number(game::GameState.Secret), Settle::No);
                boxes += static_cast<int>(seen.size());
                ++wins;
                QVERIFY2(seen.size() == 1, qPrintable(where));
                QCOMPARE(seen[0].text, QStringLiteral("Вы отгадали число!\nКоличество попыток: ") +
                                           QString::number(attempts + 1));
                QCOMPARE(form->Label1->caption(), QString());
                QCOMPARE(game::GameState.Attempts, 0);
                secretsAfterWins.insert(game::GameState.Secret);
            } else {
                const int32_t secret = game::GameState.Secret;
                if (chance(50)) {
                    QTest::mouseClick(form->Button1, Qt::LeftButton);
                } else {
                    press(*form, Qt::Key_Tab);
                    press(*form, Qt::Key_Return);
                }
                ++giveUps;
                QCOMPARE(form->Button1->Tag, 1);
                QCOMPARE(form->Button1->text(), QStringLiteral("Продолжить"));
                QVERIFY(!form->Edit1->isEnabled());
                QCOMPARE(form->focusWidget(), form->Button1);
                QCOMPARE(form->Label1->caption(),
                         history + QStringLiteral("\rОтвет - число ") + QString::number(secret));
                press(*form, Qt::Key_Return);
                QCOMPARE(form->Label1->caption(), QString());
                QCOMPARE(game::GameState.Attempts, 0);
            }

            // What holds after every step.
            QVERIFY2(isPossibleSecret(game::GameState.Secret), qPrintable(where));
            QCOMPARE(form->Button1->Tag, 0);
            QCOMPARE(form->Button1->text(), QStringLiteral("Сдаюсь!"));
            QVERIFY(form->Edit1->isEnabled());
            QCOMPARE(form->Edit1->text(), QString());
            QVERIFY2(!form->Edit1->isUndoAvailable(), qPrintable(where));
            QCOMPARE(form->focusWidget(), form->Edit1);
            const int points = form->Label1->font().pointSize();
            QVERIFY2(points >= 1 && points <= previousPoints, qPrintable(where));
            previousPoints = points;
            if (points > 1 && kind >= 30 && kind < 85) {
                QVERIFY2(form->Label1->y() + form->Label1->height() <= form->height(),
                         qPrintable(where));
            }
        }

        // Each win draws afresh: over a thousand games, few secrets come up twice.
        QCOMPARE_GT(secretsAfterWins.size(), static_cast<size_t>(wins) * 3 / 4);
        const long growth = residentKiB() - warmMemory;
        qInfo("%d steps: %d boxes, %d wins, %d give-ups, %d pastes of %lld characters; the "
              "history ended at %d points; resident memory grew by %ld KiB after the warm-up",
              kSteps, boxes, wins, giveUps, pastes, static_cast<long long>(kPaste.size()),
              previousPoints, growth);
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory back on purpose, so only a plain build can tell.
        QCOMPARE_LT(growth, kMemoryGrowthBoundKiB);
#endif
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"

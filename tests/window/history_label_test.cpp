// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QAccessible>
#include <QTest>

#include "window/fonts.h"
#include "window/history_label.h"
#include "window/line_breaks.h"
#include "window_driver.h"

namespace {

// A history of that many guess lines, of two lengths.
QString historyOf(int entries)
{
    // Each entry starts with a carriage return, so the caption's first line is empty and n entries
    // make n + 1 lines; zero entries give an empty string.
    QString caption;
    for (int i = 0; i < entries; ++i) {
        // Entries 0, 3, 6 and so on get the longer text. The number stays at four digits for the
        // sizes used here: entry 299 gives 1023 + 299 * 7 = 3116.
        caption +=
            kCarriageReturn + QString::number(1023 + i * 7) +
            (i % 3 == 0 ? QStringLiteral(" - 2 быка, 2 коровы") : QStringLiteral(" - 1 бык"));
    }
    return caption;
}

} // namespace

// Compares HistoryLabel's size with plainLabelSize, then checks its painting and what it reports
// to screen readers. Each test declares the parent before the label, so the label is destroyed
// first and detaches itself; in the other order the parent would try to delete an object on the
// stack.
class HistoryLabelTest : public QObject {
    Q_OBJECT

private slots:
    void sizedAsAPlainLabel_data()
    {
        QTest::addColumn<QString>("caption");
        // Its last letter reaches past its advance: a label counts that in.
        QTest::newRow("one short entry") << kCarriageReturn + QStringLiteral("1234 - 1 бык");
        QTest::newRow("one entry") << historyOf(1);
        QTest::newRow("two entries") << historyOf(2);
        QTest::newRow("twenty-five entries") << historyOf(25);
        QTest::newRow("three hundred entries") << historyOf(300);
    }

    void sizedAsAPlainLabel()
    {
        QFETCH(QString, caption);
        QWidget parent;
        HistoryLabel history(&parent);
        // One label goes through every size. After the first pass the caption is unchanged, so a
        // size left over from the previous font would show up here.
        for (int points = 20; points >= 1; --points) {
            history.setFont(arialFont(points));
            history.setCaption(caption);
            QCOMPARE(history.size(), plainLabelSize(caption, arialFont(points)));
        }
    }

    // Builds one caption in three steps on one label and in a single step on another; both must
    // end up the same size. The middle entry is the longest, so the width must survive a shorter
    // entry being added after it.
    void growingEntryByEntryMeasuresAsAWhole()
    {
        QWidget parent;
        HistoryLabel grown(&parent);
        HistoryLabel whole(&parent);
        grown.setFont(arialFont(13));
        whole.setFont(arialFont(13));
        QString caption;
        for (const QString& entry : {QStringLiteral("1234 - 1 бык"),
                                     QStringLiteral("5678 - 2 быка, 2 коровы, очень длинная"),
                                     QStringLiteral("9012 - ничего подобного!")}) {
            caption += kCarriageReturn + entry;
            grown.setCaption(caption);
        }
        whole.setCaption(caption);
        QCOMPARE(grown.size(), whole.size());
        QCOMPARE(grown.lineCount(), 4);
        QCOMPARE(grown.line(2), QStringLiteral("5678 - 2 быка, 2 коровы, очень длинная"));

        // Only the font changes here, with no new caption, so the label has to measure all its
        // lines again by itself.
        grown.setFont(arialFont(7));
        whole.setFont(arialFont(7));
        QCOMPARE(grown.size(), whole.size());
        QCOMPARE(grown.size(), plainLabelSize(caption, arialFont(7)));
    }

    void emptyingStartsOver()
    {
        QWidget parent;
        HistoryLabel history(&parent);
        history.setFont(arialFont(20));
        history.setCaption(historyOf(40));
        // An empty caption still counts as one line, but has no width. The short entry set next
        // must not inherit the width of the forty before it.
        history.setCaption({});
        QCOMPARE(history.lineCount(), 1);
        QCOMPARE(history.width(), 0);
        history.setCaption(QStringLiteral("\r1234 - 1 бык"));
        QCOMPARE(history.size(), plainLabelSize(history.caption(), arialFont(20)));
    }

    void everyLineIsPainted()
    {
        QWidget parent;
        parent.resize(600, 400);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        HistoryLabel history(&parent);
        history.setFont(arialFont(20));
        history.setCaption(historyOf(5));
        const QImage image = parent.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Splits the height into equal bands, six for five entries. The label sits at the parent's
        // top left corner, so its coordinates are also those of the picture, apart from the pixel
        // ratio.
        const int step = history.height() / history.lineCount();
        for (int i = 0; i < history.lineCount(); ++i) {
            int lit = 0;
            for (int y = i * step; y < (i + 1) * step; ++y) {
                for (int x = 0; x < history.width(); ++x) {
                    const QPoint device(qRound(x * ratio), qRound(y * ratio));
                    lit += qGreen(image.pixel(device)) > 200 ? 1 : 0;
                }
            }
            // Holds in both directions: band 0, the empty line, may have at most 50 bright green
            // pixels, and every later band must have more.
            QVERIFY2((lit > 50) == (i > 0),
                     qPrintable(QStringLiteral("line %1: %2").arg(i).arg(lit)));
        }
    }

    void aScreenReaderReadsItAsALabel()
    {
        QWidget parent;
        HistoryLabel history(&parent);
        history.setCaption(QStringLiteral("\r1234 - 1 бык\r5678 - 2 коровы"));
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&history);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        // The accessible name has line feeds where the caption has carriage returns.
        QCOMPARE(accessible->text(QAccessible::Name),
                 QStringLiteral("\n1234 - 1 бык\n5678 - 2 коровы"));
    }

    // A screen reader reviews the history a line at a time, and finds each line on the screen.
    void aScreenReaderReadsItLineByLine()
    {
        QWidget parent;
        parent.resize(600, 400);
        HistoryLabel history(&parent);
        history.setFont(arialFont(20));
        // Away from the parent's corner, label coordinates and window coordinates differ, so
        // mixing them up would fail the rectangle checks below.
        history.move(424, 0);
        history.setCaption(QStringLiteral("\r1234 - 1 бык\r5678 - 2 коровы"));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QAccessibleTextInterface* const text =
            QAccessible::queryAccessibleInterface(&history)->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), history.caption().size());
        QCOMPARE(text->text(0, text->characterCount()),
                 QStringLiteral("\n1234 - 1 бык\n5678 - 2 коровы"));
        // Each line from its start to the next one's, its line break included.
        const struct {
            int offset;
            QString before, at, after;
        } lines[] = {
            {0, {}, "\n", "1234 - 1 бык\n"},
            {5, "\n", "1234 - 1 бык\n", "5678 - 2 коровы"},
            {13, "\n", "1234 - 1 бык\n", "5678 - 2 коровы"}, // the line's own break
            {20, "1234 - 1 бык\n", "5678 - 2 коровы", {}},
            {29, "1234 - 1 бык\n", "5678 - 2 коровы", {}}, // the end of the text
            {30, {}, {}, {}},
        };
        for (const auto& line : lines) {
            int start = 0;
            int end = 0;
            QCOMPARE(text->textBeforeOffset(line.offset, QAccessible::LineBoundary, &start, &end),
                     line.before);
            QCOMPARE(text->textAtOffset(line.offset, QAccessible::LineBoundary, &start, &end),
                     line.at);
            if (!line.at.isEmpty()) {
                // Uses the start and end set by textAtOffset, the latest call to write them.
                QCOMPARE(text->text(start, end), line.at);
            }
            QCOMPARE(text->textAfterOffset(line.offset, QAccessible::LineBoundary, &start, &end),
                     line.after);
        }

        // Character rectangles are in screen coordinates, so the label's corner is mapped to the
        // screen before comparing.
        const QPoint origin = history.mapToGlobal(QPoint(0, 0));
        int lastRight = origin.x();
        for (int offset = 1; offset < text->characterCount(); ++offset) {
            const QRect rect = text->characterRect(offset);
            const int line = offset < 14 ? 1 : 2;
            // Lines are stacked a line's height apart, the empty first line on top.
            QCOMPARE(rect.top(), origin.y() + line * rect.height());
            // A break takes no width, so it has no centre to look up and leaves lastRight alone.
            if (history.caption()[offset] == kCarriageReturn) {
                QCOMPARE(rect.width(), 0);
                continue;
            }
            QVERIFY2(rect.width() > 0, qPrintable(QString::number(offset)));
            // Offset 14 begins the second entry, so it is measured from the label's left edge
            // again. Elsewhere neighbouring rectangles may overlap slightly, since lastRight is
            // the last pixel inside the previous one.
            QVERIFY(rect.left() >= (offset == 14 ? origin.x() : lastRight - 1));
            lastRight = rect.right();
            QCOMPARE(text->offsetAtPoint(rect.center()), offset);
        }
        QVERIFY(lastRight < origin.x() + history.width());
        // Three lines are stacked, so two line heights must be less than the whole.
        QVERIFY(text->characterRect(1).height() * 2 < history.height());
        QCOMPARE(text->characterRect(-1), QRect());
        QCOMPARE(text->offsetAtPoint(origin + QPoint(history.width() + 5, 40)), -1);
    }
};

// Supplies a main() that creates the QApplication, which widgets need. The moc output is included
// after it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(HistoryLabelTest)
#include "history_label_test.moc"

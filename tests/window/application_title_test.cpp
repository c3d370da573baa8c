// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QTest>

#include "window/application_title.h"

class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    void madeFromTheExecutableName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/games/bulls-and-cows"
                                    << "bulls-and-cows";
        QTest::newRow("capital first") << "/opt/Game/Bulls"
                                       << "Bulls";
        QTest::newRow("cut at the first full stop") << "/x/MyGame.Test.exe"
                                                    << "Mygame";
        QTest::newRow("dots in the directory") << "/x.y/z.w/Game"
                                               << "Game";
        QTest::newRow("all capitals") << "/x/BULLS.BIN"
                                      << "Bulls";
        QTest::newRow("cyrillic") << "/x/БЫКИ.bin"
                                  << "Быки";
        QTest::newRow("lower-case first stays") << "/x/bULLS"
                                                << "bulls";
        QTest::newRow("first outside the BMP") << "/x/\U0001D400BC"
                                               << "\U0001D400bc";
        QTest::newRow("nothing before the full stop") << "/x/.hidden"
                                                      << "";
        QTest::newRow("no name") << ""
                                 << "";
    }

    void madeFromTheExecutableName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }
};

QTEST_GUILESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"

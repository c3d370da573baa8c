// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// The font configuration loaded ahead of Qt's first font, as the game loads it: once the
// application object is made. The test runs once in each environment of the table in
// tests/CMakeLists.txt, since fontconfig loads its configuration once per process.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "desktop/session/font_configuration.h"
#include "window/fonts.h"

namespace {

// The configuration the game loaded, noted before Qt's first font.
FcConfig* loaded = nullptr;

} // namespace

class FontConfigurationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's fonts come from the configuration the game waited for, not one Qt loads again.
    void qtKeepsTheLoadedConfiguration()
    {
        QVERIFY(loaded != nullptr);
        QVERIFY(!QFontDatabase::families().isEmpty());
        QVERIFY(!QFontInfo(arialFont(20)).family().isEmpty());
        QCOMPARE(FcConfigGetCurrent(), loaded);
    }

    // The configuration the environment names, as Qt would load it: a desktop without
    // Liberation Sans gets the next face in the window's list.
    void isTheEnvironmentsConfiguration()
    {
        const QString expected =
            qEnvironmentVariable("BAC_EXPECTED_FONT_FAMILY", QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(arialFont(20)).family(), expected);
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    loadFontConfiguration();
    loaded = FcConfigGetCurrent();
    FontConfigurationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_configuration_test.moc"

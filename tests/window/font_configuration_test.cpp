// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// The font configuration loaded ahead of Qt, as the game loads it: made before the application
// object, waited for before the first font. The test runs once in each environment of the table
// in tests/CMakeLists.txt, since fontconfig loads its configuration once per process.
#include <filesystem>
#include <iterator>

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "desktop/session/font_configuration.h"
#include "window/fonts.h"

namespace {

// What the loader left behind, noted before Qt started.
struct Loaded {
    long threadsWhileLoading = 0;
    FcConfig* configuration = nullptr;
};
Loaded loaded;

long threadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

} // namespace

class FontConfigurationTest : public QObject {
    Q_OBJECT

private slots:
    // Loading it again in Qt would cost the time the loader saves.
    void qtKeepsTheLoadedConfiguration()
    {
        QVERIFY(loaded.configuration != nullptr);
        QVERIFY(!QFontDatabase::families().isEmpty());
        QVERIFY(!QFontInfo(arialFont(20)).family().isEmpty());
        QCOMPARE(FcConfigGetCurrent(), loaded.configuration);
    }

    // The configuration the environment names, as Qt would load it: a desktop without
    // Liberation Sans gets the next face in the window's list.
    void isTheEnvironmentsConfiguration()
    {
        const QString expected =
            qEnvironmentVariable("BAC_EXPECTED_FONT_FAMILY", QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(arialFont(20)).family(), expected);
    }

    // Qt's X11 start takes DESKTOP_STARTUP_ID out of the environment, which the loader's thread
    // would be reading.
    void leavesTheWorkToQtWhenQtChangesTheEnvironment()
    {
        if (!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID")) {
            QSKIP("DESKTOP_STARTUP_ID is not set");
        }
        QCOMPARE(loaded.threadsWhileLoading, 1);
    }
};

int main(int argc, char* argv[])
{
    {
        FontConfigurationLoader loader;
        loaded.threadsWhileLoading = threadCount();
        loader.wait();
        loaded.configuration = FcConfigGetCurrent();
    }
    QApplication application(argc, argv);
    FontConfigurationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_configuration_test.moc"

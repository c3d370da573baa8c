// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <QIcon>
#include <QImage>
#include <QTest>

#include "desktop/session/application_icon.h"

class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    // The compiled-in copy is written from the drawn PNG, which the package installs for
    // launchers; the two must not drift apart.
    void isTheInstalledPicture()
    {
        const QImage drawn = QImage(QStringLiteral(BAC_WINDOW_ICON_PNG))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!drawn.isNull(), BAC_WINDOW_ICON_PNG);
        const QIcon icon = applicationIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage compiled =
            icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(compiled.size(), drawn.size());
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (compiled.pixel(x, y) != drawn.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, drawn %4; run "
                                                    "scripts/render-icons")
                                         .arg(x)
                                         .arg(y)
                                         .arg(compiled.pixel(x, y), 8, 16, QLatin1Char('0'))
                                         .arg(drawn.pixel(x, y), 8, 16, QLatin1Char('0'))));
                }
            }
        }
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "application_icon_test.moc"

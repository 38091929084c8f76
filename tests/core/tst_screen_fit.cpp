// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window's frame goes to fit the screen's available area.

#include "core/forms/screen_fit.h"

#include <QPoint>
#include <QRect>
#include <QTest>

class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitInside_data();
    void fitInside();
};

void TestScreenFit::fitInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("fitted");

    const QRect screen(0, 0, 640, 480);
    QTest::newRow("fits: stays") << QRect(480, 200, 126, 262) << screen << QPoint(480, 200);
    QTest::newRow("fits exactly at the corner") << QRect(514, 218, 126, 262) << screen << QPoint(514, 218);
    QTest::newRow("below the bottom: up the least") << QRect(480, 280, 126, 262) << screen << QPoint(480, 218);
    QTest::newRow("past the right: left the least") << QRect(600, 10, 126, 262) << screen << QPoint(514, 10);
    QTest::newRow("above and left of it: down and right") << QRect(-20, -5, 126, 262) << screen << QPoint(0, 0);
    QTest::newRow("taller than the screen: to its top")
        << QRect(194, 50, 126, 262) << QRect(0, 0, 320, 200) << QPoint(194, 0);
    QTest::newRow("larger than the screen: to its corner")
        << QRect(318, 241, 427, 353) << QRect(0, 0, 320, 200) << QPoint(0, 0);
    QTest::newRow("a panel above and a second screen to the left")
        << QRect(2250, 10, 126, 262) << QRect(1280, 32, 1024, 736) << QPoint(2178, 32);
}

void TestScreenFit::fitInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, fitted);
    const forms::Point point = forms::fitInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                                {available.x(), available.y(), available.width(), available.height()});
    QCOMPARE(QPoint(point.x, point.y), fitted);
}

QTEST_GUILESS_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"

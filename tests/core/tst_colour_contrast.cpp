// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour contrast of the links: WCAG 2's ratio, and the colour that
// reads on a background.

#include "core/forms/colour_contrast.h"

#include <QColor>
#include <QTest>

namespace {

// WCAG 2's contrast for normal text against its background, level AA.
constexpr double WcagReadable = 4.5;

forms::Colour shared(const QColor &colour)
{
    return {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())};
}

double contrast(const QColor &a, const QColor &b)
{
    return forms::contrastRatio(shared(a), shared(b));
}

} // namespace

class TestColourContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastRatio_data();
    void contrastRatio();
    void readableColour_data();
    void readableColour();
};

void TestColourContrast::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white: the most") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself: the least") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.592;
    // #777 is the grey whose contrast with white is just under 4.5.
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
}

void TestColourContrast::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrast(a, b) - ratio) < 0.001, qPrintable(QString::number(contrast(a, b))));
}

void TestColourContrast::readableColour_data()
{
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("fallback");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected"); // invalid: a lighter or darker shade of the preferred

    const QColor blue(Qt::blue);
    const QColor darkGrey(0x32, 0x32, 0x32);
    QTest::newRow("readable: the preferred") << blue << QColor(Qt::red) << QColor(Qt::white) << blue;
    QTest::newRow("unreadable, the fallback reads: the fallback")
        << blue << QColor(0x8a, 0xb4, 0xf8) << darkGrey << QColor(0x8a, 0xb4, 0xf8);
    QTest::newRow("neither reads on a dark background: a lighter blue")
        << blue << QColor(0x00, 0x00, 0x80) << darkGrey << QColor();
    QTest::newRow("neither reads on a light background: a darker yellow")
        << QColor(Qt::yellow) << QColor(Qt::white) << QColor(Qt::white) << QColor();
}

void TestColourContrast::readableColour()
{
    QFETCH(QColor, preferred);
    QFETCH(QColor, fallback);
    QFETCH(QColor, background);
    QFETCH(QColor, expected);

    const forms::Colour readable = forms::readableColour(shared(preferred), shared(fallback), shared(background));
    const QColor chosen(readable.red, readable.green, readable.blue);
    QVERIFY2(contrast(chosen, background) >= WcagReadable, qPrintable(chosen.name()));
    if (expected.isValid()) {
        QCOMPARE(chosen, expected);
        return;
    }
    // A shade of the preferred colour: its hue kept, and not the extreme.
    QCOMPARE(chosen.hue(), preferred.hue());
    QVERIFY(chosen != QColor(Qt::white) && chosen != QColor(Qt::black));
    // The smallest step that reads: the shade a step before does not.
    const bool lighter = chosen.lightness() > preferred.lightness();
    const QColor extreme = lighter ? QColor(Qt::white) : QColor(Qt::black);
    const double t = (chosen.redF() - preferred.redF()) / (extreme.redF() - preferred.redF()) - 0.05;
    const QColor stepBefore = QColor::fromRgbF(preferred.redF() + float(t) * (extreme.redF() - preferred.redF()),
                                               preferred.greenF() + float(t) * (extreme.greenF() - preferred.greenF()),
                                               preferred.blueF() + float(t) * (extreme.blueF() - preferred.blueF()));
    QVERIFY2(contrast(stepBefore, background) < WcagReadable, qPrintable(stepBefore.name()));
}

QTEST_GUILESS_MAIN(TestColourContrast)
#include "tst_colour_contrast.moc"

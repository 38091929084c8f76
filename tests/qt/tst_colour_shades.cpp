// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The shade of a link's colour that the core mixes where neither colour
// reads, against Qt's own colour model, in which the Qt program draws it:
// the preferred colour's hue kept, and the shade a step before, as QColor
// mixes it, not readable. (The core's rows: tests/core/tst_colour_contrast.cpp.)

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

class TestColourShades : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readableShade_data();
    void readableShade();
};

void TestColourShades::readableShade_data()
{
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("fallback");
    QTest::addColumn<QColor>("background");

    QTest::newRow("neither reads on a dark background: a lighter blue")
        << QColor(Qt::blue) << QColor(0x00, 0x00, 0x80) << QColor(0x32, 0x32, 0x32);
    QTest::newRow("neither reads on a light background: a darker yellow")
        << QColor(Qt::yellow) << QColor(Qt::white) << QColor(Qt::white);
}

void TestColourShades::readableShade()
{
    QFETCH(QColor, preferred);
    QFETCH(QColor, fallback);
    QFETCH(QColor, background);

    const forms::Colour readable = forms::readableColour(shared(preferred), shared(fallback), shared(background));
    const QColor chosen(readable.red, readable.green, readable.blue);
    QVERIFY2(contrast(chosen, background) >= WcagReadable, qPrintable(chosen.name()));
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

QTEST_GUILESS_MAIN(TestColourShades)
#include "tst_colour_shades.moc"

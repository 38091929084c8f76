// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calc/charge_time.h"
#include "core/calc/number_text.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

class TestChargeTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chargeTimeText_data();
    void chargeTimeText();
    void faults_data();
    void faults();
    void invalidCurrentIsNoFault();
    void crossCheckWithX87LongDouble();
};

void TestChargeTime::chargeTimeText_data()
{
    QTest::addColumn<QByteArray>("capacity");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("result");

    QTest::newRow("a tenth of the capacity") << QByteArray("1000") << QByteArray("100") << QByteArray("16.00");
    QTest::newRow("170 at 17") << QByteArray("170") << QByteArray("17") << QByteArray("16.00");
    QTest::newRow("2300 at 250") << QByteArray("2300") << QByteArray("250") << QByteArray("14.28");
    QTest::newRow("leading blank of width 5") << QByteArray("1000") << QByteArray("250") << QByteArray(" 4.96");
    QTest::newRow("600 at 1000") << QByteArray("600") << QByteArray("1000") << QByteArray(" 0.62");
    QTest::newRow("1 at 3") << QByteArray("1") << QByteArray("3") << QByteArray(" 0.34");
    QTest::newRow("1 at 1") << QByteArray("1") << QByteArray("1") << QByteArray(" 1.06");
    QTest::newRow("100 at 7") << QByteArray("100") << QByteArray("7") << QByteArray("26.53");
    QTest::newRow("1000 at 3") << QByteArray("1000") << QByteArray("3") << QByteArray("7000.00");
    QTest::newRow("1000 at 1") << QByteArray("1000") << QByteArray("1") << QByteArray("61000.00");
    QTest::newRow("first keystroke 2") << QByteArray("1000") << QByteArray("2") << QByteArray("15500.00");
    QTest::newRow("second keystroke 25") << QByteArray("1000") << QByteArray("25") << QByteArray("136.00");
    QTest::newRow("zero capacity") << QByteArray("0") << QByteArray("100") << QByteArray(" 0.00");
    QTest::newRow("zero capacity, negative current: -0")
        << QByteArray("0") << QByteArray("-100") << QByteArray("-0.00");
    QTest::newRow("negative result rounding to zero") << QByteArray("-1") << QByteArray("1000") << QByteArray("-0.00");
    QTest::newRow("factor exactly zero: -0") << QByteArray("-50") << QByteArray("3") << QByteArray("-0.00");
    QTest::newRow("factor exactly zero, other sign: -0") << QByteArray("50") << QByteArray("-3") << QByteArray("-0.00");
    QTest::newRow("negative capacity") << QByteArray("-1000") << QByteArray("100") << QByteArray("-4.00");
    QTest::newRow("negative current") << QByteArray("1000") << QByteArray("-100") << QByteArray("-4.00");
    QTest::newRow("negative factor gives positive time")
        << QByteArray("-1000") << QByteArray("1") << QByteArray("59000.00");
    QTest::newRow("hex both") << QByteArray("$3E8") << QByteArray("$64") << QByteArray("16.00");
    QTest::newRow("empty capacity") << QByteArray("") << QByteArray("100") << QByteArray("-");
    QTest::newRow("fraction current") << QByteArray("1000") << QByteArray("1.5") << QByteArray("-");
    QTest::newRow("invalid capacity hides zero current") << QByteArray("abc") << QByteArray("0") << QByteArray("-");
    QTest::newRow("largest result") << QByteArray("2147483647") << QByteArray("1")
                                    << QByteArray("276701162995428896.00");
    QTest::newRow("most negative capacity at 1")
        << QByteArray("-2147483648") << QByteArray("1") << QByteArray("276701158958159616.00");
    QTest::newRow("smallest magnitude") << QByteArray("1") << QByteArray("-2147483648") << QByteArray("-0.00");
}

void TestChargeTime::chargeTimeText()
{
    QFETCH(QByteArray, capacity);
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, result);

    QCOMPARE(QByteArray::fromStdString(calc::chargeTimeText(capacity.toStdString(), current.toStdString())), result);
}

void TestChargeTime::faults_data()
{
    QTest::addColumn<QByteArray>("capacity");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<calc::FaultKind>("kind");
    QTest::addColumn<QByteArray>("message");

    const QByteArray zeroDivide("Floating point division by zero");
    const QByteArray invalid("Invalid floating point operation");
    QTest::newRow("1000 at 0") << QByteArray("1000") << QByteArray("0") << calc::FaultKind::ZeroDivide << zeroDivide;
    QTest::newRow("-5 at 0") << QByteArray("-5") << QByteArray("0") << calc::FaultKind::ZeroDivide << zeroDivide;
    QTest::newRow("1000 at -0") << QByteArray("1000") << QByteArray("-0") << calc::FaultKind::ZeroDivide << zeroDivide;
    QTest::newRow("0 at 0") << QByteArray("0") << QByteArray("0") << calc::FaultKind::InvalidOperation << invalid;
}

void TestChargeTime::faults()
{
    QFETCH(QByteArray, capacity);
    QFETCH(QByteArray, current);
    QFETCH(calc::FaultKind, kind);
    QFETCH(QByteArray, message);

    try {
        const std::string text = calc::chargeTimeText(capacity.toStdString(), current.toStdString());
        QFAIL(qPrintable("no fault, result " + QString::fromStdString(text)));
    } catch (const calc::ArithmeticFault &fault) {
        QCOMPARE(fault.kind(), kind);
        QCOMPARE(QByteArray(fault.what()), message);
    }
}

// An invalid current is never a fault, even with a zero capacity: it is read
// before anything is divided (an invalid capacity with a zero current is a
// row of the table above).
void TestChargeTime::invalidCurrentIsNoFault()
{
    QCOMPARE(calc::chargeTimeText("0", "0 "), std::string("-"));
    QCOMPARE(calc::chargeTimeText("0", ""), std::string("-"));
}

// Where long double is the x87 80-bit type (64-bit significand, and Linux
// runs the x87 unit at that precision, round to nearest), the same steps in
// long double must give the very same double for any pair of inputs.
void TestChargeTime::crossCheckWithX87LongDouble()
{
#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
    const long double rate = std::ldexp(static_cast<long double>(0xF5C28F5C28F5C28FULL), 0x3FFA - 16383 - 63);
    QCOMPARE(rate, 0.06L);

    std::mt19937_64 random(20261215);
    // Magnitudes spread over the whole range: a random 32-bit pattern shifted
    // right by a random count, so small and huge values both occur often.
    const auto draw = [&random] {
        const std::uint64_t bits = random();
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) >> ((bits >> 32) % 32)) *
               ((bits >> 40) & 1 ? -1 : 1);
    };
    constexpr int pairs = 1'000'000;
    for (int n = 0; n < pairs; ++n) {
        const std::int32_t capacity = draw();
        const std::int32_t current = draw();
        if (current == 0)
            continue;
        const long double c = capacity;
        const long double i = current;
        const long double nominal = c / i;
        const long double factor = c * rate / i + 1;
        const double expected = static_cast<double>(nominal * factor);
        const double actual = calc::chargeTimeHours(capacity, current);
        if (std::memcmp(&expected, &actual, sizeof(double)) != 0)
            QFAIL(qPrintable(QStringLiteral("%1 / %2: expected %3, got %4")
                                 .arg(capacity)
                                 .arg(current)
                                 .arg(expected, 0, 'g', 17)
                                 .arg(actual, 0, 'g', 17)));
    }
#else
    QSKIP("long double is not the x87 80-bit type with this compiler: no reference to compare with");
#endif
}

QTEST_GUILESS_MAIN(TestChargeTime)
#include "tst_charge_time.moc"

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calc/number_text.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

class TestNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readInteger_data();
    void readInteger();
    void readIntegerLongTexts();
    void writeFixed_data();
    void writeFixed();
    void writeFixedRejectsValuesOutOfRange_data();
    void writeFixedRejectsValuesOutOfRange();
};

void TestNumberText::readInteger_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blanks alone") << QByteArray("   ") << false << 0;
    QTest::newRow("leading blanks skipped") << QByteArray(" 12") << true << 12;
    QTest::newRow("trailing blank") << QByteArray("12 ") << false << 0;
    QTest::newRow("leading tab not skipped") << QByteArray("\t12") << false << 0;
    QTest::newRow("plus sign") << QByteArray("+12") << true << 12;
    QTest::newRow("blank after sign") << QByteArray("- 12") << false << 0;
    QTest::newRow("blanks then sign") << QByteArray("  -12") << true << -12;
    QTest::newRow("two signs") << QByteArray("--1") << false << 0;
    QTest::newRow("plus minus") << QByteArray("+-1") << false << 0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
    QTest::newRow("minus zero") << QByteArray("-0") << true << 0;
    QTest::newRow("leading zeros decimal") << QByteArray("007") << true << 7;
    QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
    QTest::newRow("decimal comma") << QByteArray("1,5") << false << 0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0;
    QTest::newRow("digit group blank") << QByteArray("1 000") << false << 0;
    QTest::newRow("NUL inside") << QByteArray("1\0"
                                              "2",
                                              3)
                                << false << 0;
    QTest::newRow("non-ASCII digit (Arabic-Indic 1, UTF-8)") << QByteArray("\xd9\xa1") << false << 0;
    QTest::newRow("Cyrillic letter") << QByteArray("\xd0\x81") << false << 0;
    QTest::newRow("hex dollar") << QByteArray("$ff") << true << 255;
    QTest::newRow("hex x") << QByteArray("x1F") << true << 31;
    QTest::newRow("hex X") << QByteArray("X1f") << true << 31;
    QTest::newRow("hex 0x") << QByteArray("0x1F") << true << 31;
    QTest::newRow("hex 0X") << QByteArray("0X1F") << true << 31;
    QTest::newRow("hex after blanks and sign") << QByteArray("  -$10") << true << -16;
    QTest::newRow("hex prefix alone") << QByteArray("$") << false << 0;
    QTest::newRow("hex x alone") << QByteArray("x") << false << 0;
    QTest::newRow("hex 0x alone") << QByteArray("0x") << false << 0;
    QTest::newRow("hex double prefix") << QByteArray("$$1") << false << 0;
    QTest::newRow("hex non-digit") << QByteArray("$1G") << false << 0;
    QTest::newRow("hex trailing blank") << QByteArray("$1 ") << false << 0;
    QTest::newRow("hex leading zeros are free") << QByteArray("$000000001") << true << 1;
    QTest::newRow("hex many leading zeros") << QByteArray("$0000000000000000FFFFFFFF") << true << -1;
    QTest::newRow("hex 9 digits over limit") << QByteArray("$100000000") << false << 0;
    QTest::newRow("hex all ones is -1") << QByteArray("$FFFFFFFF") << true << -1;
    QTest::newRow("hex sign bit is minimum") << QByteArray("$80000000") << true << std::numeric_limits<int>::min();
    QTest::newRow("hex largest positive") << QByteArray("$7FFFFFFF") << true << std::numeric_limits<int>::max();
    QTest::newRow("hex negated") << QByteArray("-$1") << true << -1;
    QTest::newRow("hex all ones negated mod 2^32") << QByteArray("-$FFFFFFFF") << true << 1;
    QTest::newRow("hex minimum negated stays minimum")
        << QByteArray("-$80000000") << true << std::numeric_limits<int>::min();
    QTest::newRow("0 then x is hex, not decimal") << QByteArray("0x10") << true << 16;
    QTest::newRow("largest") << QByteArray("2147483647") << true << std::numeric_limits<int>::max();
    QTest::newRow("largest plus one") << QByteArray("2147483648") << false << 0;
    QTest::newRow("largest plus two (fits the digit check)") << QByteArray("2147483649") << false << 0;
    QTest::newRow("smallest") << QByteArray("-2147483648") << true << std::numeric_limits<int>::min();
    QTest::newRow("smallest minus one") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("eleven digits") << QByteArray("21474836470") << false << 0;
    QTest::newRow("leading zeros then largest")
        << QByteArray("000002147483647") << true << std::numeric_limits<int>::max();
}

void TestNumberText::readInteger()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    const auto result = calc::readInteger(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

// A pasted text has no length limit: long texts are judged like short ones.
void TestNumberText::readIntegerLongTexts()
{
    const std::string megabyte(1 << 20, '0');
    QCOMPARE(calc::readInteger(std::string(1 << 20, ' ') + "1000"), std::optional<std::int32_t>(1000));
    QCOMPARE(calc::readInteger(megabyte + "1000"), std::optional<std::int32_t>(1000));
    QCOMPARE(calc::readInteger("$" + megabyte + "FF"), std::optional<std::int32_t>(255));
    QVERIFY(!calc::readInteger(megabyte + "1000 "));
    QVERIFY(!calc::readInteger(std::string(1 << 20, '9')));
}

void TestNumberText::writeFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("16") << 16.0 << 5 << 2 << QByteArray("16.00");
    QTest::newRow("zero") << 0.0 << 5 << 2 << QByteArray(" 0.00");
    QTest::newRow("negative zero") << -0.0 << 5 << 2 << QByteArray("-0.00");
    QTest::newRow("negative rounding to zero") << -0.001 << 5 << 2 << QByteArray("-0.00");
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << 5 << 2 << QByteArray(" 0.00");
    QTest::newRow("exact half rounds up") << 0.125 << 5 << 2 << QByteArray(" 0.13");
    QTest::newRow("negative exact half") << -0.125 << 5 << 2 << QByteArray("-0.13");
    QTest::newRow("4.96") << 4.96 << 5 << 2 << QByteArray(" 4.96");
    // The double nearest 0.015 lies below it; rounding to 17 places first
    // gives ...015000... and the cut then rounds half up.
    QTest::newRow("double nearest 0.015 (two roundings)") << 0.015 << 5 << 2 << QByteArray(" 0.02");
    QTest::newRow("double nearest 0.995 (two roundings)") << 0.995 << 5 << 2 << QByteArray(" 1.00");
    QTest::newRow("double nearest 1.005 (below by more)") << 1.005 << 5 << 2 << QByteArray(" 1.00");
    QTest::newRow("double nearest 9.995") << 9.995 << 5 << 2 << QByteArray(" 9.99");
    QTest::newRow("double nearest 99.995 (scaled)") << 99.995 << 5 << 2 << QByteArray("100.00");
    QTest::newRow("carry through nines") << 9.996 << 5 << 2 << QByteArray("10.00");
    QTest::newRow("10 is not scaled") << 10.0 << 5 << 2 << QByteArray("10.00");
    QTest::newRow("15.999 is not scaled") << 15.999 << 5 << 2 << QByteArray("16.00");
    QTest::newRow("16 digits and a quarter") << 1234567890123456.25 << 5 << 2 << QByteArray("1234567890123456.25");
    QTest::newRow("15 digits, 1/8 rounds up") << 123456789012345.125 << 5 << 2 << QByteArray("123456789012345.13");
    QTest::newRow("17 digits: zeros appended") << 1e17 << 5 << 2 << QByteArray("100000000000000000.00");
    QTest::newRow("largest charge time") << 276701162995428896.0 << 5 << 2 << QByteArray("276701162995428896.00");
    QTest::newRow("just below 1e18") << 999999999999999872.0 << 5 << 2 << QByteArray("999999999999999872.00");
    QTest::newRow("longer than width is not cut") << 61000.0 << 5 << 2 << QByteArray("61000.00");
    QTest::newRow("wider field") << 3.14159 << 8 << 3 << QByteArray("   3.142");
    QTest::newRow("no decimals, half up") << 2.5 << 1 << 0 << QByteArray("3");
    QTest::newRow("more decimals than digits") << 0.5 << 0 << 20 << QByteArray("0.50000000000000000000");
    QTest::newRow("negative decimals count as none") << 7.25 << 0 << -3 << QByteArray("7");
}

void TestNumberText::writeFixed()
{
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QByteArray, text);

    QCOMPARE(QByteArray::fromStdString(calc::writeFixed(value, width, decimals)), text);
}

void TestNumberText::writeFixedRejectsValuesOutOfRange_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("1e18") << 1e18;
    QTest::newRow("-1e18") << -1e18;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void TestNumberText::writeFixedRejectsValuesOutOfRange()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, calc::writeFixed(value, 5, 2));
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"

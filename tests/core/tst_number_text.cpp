// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields' whole numbers read (leading blanks, a sign, decimal or
// hexadecimal digits), and the result written with its width and decimals.

#include "core/calc/number_text.h"
#include "table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
// Its magnitude is one more than Largest, so its negation does not fit in 32 bits. The row
// "-$80000000" therefore expects this same value back.
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

// A field's text, and the number it holds (none where it holds none).
struct ReadRow
{
    std::string_view name;
    // The view carries its own length. The row with a NUL inside passes 3 explicitly: a view made
    // from the bare literal would stop at the NUL and hold just "1", a valid number.
    std::string_view text;
    // Keeps "no number" apart from zero: "-0" expects 0, while "-" expects nullopt.
    std::optional<std::int32_t> value;
};

// Decimal texts are bounded by value, with 2147483648 accepted after a minus and refused without
// one. Hexadecimal texts fill a 32-bit pattern instead, and a minus negates it modulo 2^32:
// "$FFFFFFFF" is -1, and "-$FFFFFFFF" is 2^32 - 4294967295 = 1. Leading zeros do not count towards
// either bound.
constexpr ReadRow readRows[] = {
    {"empty", "", std::nullopt},
    {"blanks alone", "   ", std::nullopt},
    {"leading blanks skipped", " 12", 12},
    {"trailing blank", "12 ", std::nullopt},
    {"leading tab not skipped", "\t12", std::nullopt},
    {"plus sign", "+12", 12},
    {"blank after sign", "- 12", std::nullopt},
    {"blanks then sign", "  -12", -12},
    {"two signs", "--1", std::nullopt},
    {"plus minus", "+-1", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"minus zero", "-0", 0},
    {"leading zeros decimal", "007", 7},
    {"decimal point", "1.5", std::nullopt},
    {"decimal comma", "1,5", std::nullopt},
    {"exponent", "1e3", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"digit group blank", "1 000", std::nullopt},
    {"NUL inside",
     std::string_view("1\0"
                      "2",
                      3),
     std::nullopt},
    {"non-ASCII digit (Arabic-Indic 1, UTF-8)", "\xd9\xa1", std::nullopt},
    {"Cyrillic letter", "\xd0\x81", std::nullopt},
    {"hex dollar", "$ff", 255},
    {"hex x", "x1F", 31},
    {"hex X", "X1f", 31},
    {"hex 0x", "0x1F", 31},
    {"hex 0X", "0X1F", 31},
    {"hex after blanks and sign", "  -$10", -16},
    {"hex prefix alone", "$", std::nullopt},
    {"hex x alone", "x", std::nullopt},
    {"hex 0x alone", "0x", std::nullopt},
    {"hex double prefix", "$$1", std::nullopt},
    {"hex non-digit", "$1G", std::nullopt},
    {"hex trailing blank", "$1 ", std::nullopt},
    {"hex leading zeros are free", "$000000001", 1},
    {"hex many leading zeros", "$0000000000000000FFFFFFFF", -1},
    {"hex 9 digits over limit", "$100000000", std::nullopt},
    {"hex all ones is -1", "$FFFFFFFF", -1},
    {"hex sign bit is minimum", "$80000000", Smallest},
    {"hex largest positive", "$7FFFFFFF", Largest},
    {"hex negated", "-$1", -1},
    {"hex all ones negated mod 2^32", "-$FFFFFFFF", 1},
    {"hex minimum negated stays minimum", "-$80000000", Smallest},
    {"0 then x is hex, not decimal", "0x10", 16},
    {"largest", "2147483647", Largest},
    {"largest plus one", "2147483648", std::nullopt},
    {"largest plus two (fits the digit check)", "2147483649", std::nullopt},
    {"smallest", "-2147483648", Smallest},
    {"smallest minus one", "-2147483649", std::nullopt},
    {"eleven digits", "21474836470", std::nullopt},
    {"leading zeros then largest", "000002147483647", Largest},
};

class ReadInteger : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(ReadInteger, readsTheNumberOrNone)
{
    // Compares two optionals, so a row passes when both are empty or both hold the same number.
    EXPECT_EQ(calc::readInteger(GetParam().text), GetParam().value);
}

// GoogleTest needs the names of a suite's cases to be unique, so two rows must not yield the same
// one.
INSTANTIATE_TEST_SUITE_P(NumberText, ReadInteger, ::testing::ValuesIn(readRows), table::RowName());

// A pasted text has no length limit: long texts are judged like short ones.
TEST(NumberText, readIntegerLongTexts)
{
    const std::string megabyte(1 << 20, '0');
    EXPECT_EQ(calc::readInteger(std::string(1 << 20, ' ') + "1000"), std::optional<std::int32_t>(1000));
    // The value stays 0 through 1048576 zeros, so a bound on the count of characters, rather than
    // on the value, would fail here.
    EXPECT_EQ(calc::readInteger(megabyte + "1000"), std::optional<std::int32_t>(1000));
    EXPECT_EQ(calc::readInteger("$" + megabyte + "FF"), std::optional<std::int32_t>(255));
    // The blank after the last digit makes the whole text invalid; a reader that stopped at the
    // first non-digit would give 1000.
    EXPECT_EQ(calc::readInteger(megabyte + "1000 "), std::nullopt);
    // Nine nines still fit in 32 bits and the tenth does not. A reader that let the value wrap
    // could end on some number instead of none.
    EXPECT_EQ(calc::readInteger(std::string(1 << 20, '9')), std::nullopt);
}

// A value written at a width, with a count of decimals, and its text.
struct WriteRow
{
    std::string_view name;
    double value;
    // The least length, filled with blanks on the left: 4.96 at width 5 gives " 4.96", while
    // 61000.00 keeps its eight characters.
    int width;
    // Zero or less writes no decimal point at all, as in "3" and "7".
    int decimals;
    std::string_view text;
};

// These texts pin a rounding of their own, which printf's would not match: 0.125 is exact in
// binary and gives "0.13", where rounding a tie to even gives "0.12". The sign survives rounding
// to zero, so -0.001 gives "-0.00".
constexpr WriteRow writeRows[] = {
    {"16", 16.0, 5, 2, "16.00"},
    {"zero", 0.0, 5, 2, " 0.00"},
    {"negative zero", -0.0, 5, 2, "-0.00"},
    {"negative rounding to zero", -0.001, 5, 2, "-0.00"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), 5, 2, " 0.00"},
    {"exact half rounds up", 0.125, 5, 2, " 0.13"},
    {"negative exact half", -0.125, 5, 2, "-0.13"},
    {"4.96", 4.96, 5, 2, " 4.96"},
    // The double nearest 0.015 lies below it; rounding to 17 places first
    // gives ...015000... and the cut then rounds half up.
    {"double nearest 0.015 (two roundings)", 0.015, 5, 2, " 0.02"},
    {"double nearest 0.995 (two roundings)", 0.995, 5, 2, " 1.00"},
    {"double nearest 1.005 (below by more)", 1.005, 5, 2, " 1.00"},
    {"double nearest 9.995", 9.995, 5, 2, " 9.99"},
    {"double nearest 99.995 (scaled)", 99.995, 5, 2, "100.00"},
    {"carry through nines", 9.996, 5, 2, "10.00"},
    {"10 is not scaled", 10.0, 5, 2, "10.00"},
    {"15.999 is not scaled", 15.999, 5, 2, "16.00"},
    {"16 digits and a quarter", 1234567890123456.25, 5, 2, "1234567890123456.25"},
    {"15 digits, 1/8 rounds up", 123456789012345.125, 5, 2, "123456789012345.13"},
    {"17 digits: zeros appended", 1e17, 5, 2, "100000000000000000.00"},
    {"largest charge time", 276701162995428896.0, 5, 2, "276701162995428896.00"},
    {"just below 1e18", 999999999999999872.0, 5, 2, "999999999999999872.00"},
    {"longer than width is not cut", 61000.0, 5, 2, "61000.00"},
    {"wider field", 3.14159, 8, 3, "   3.142"},
    {"no decimals, half up", 2.5, 1, 0, "3"},
    {"more decimals than digits", 0.5, 0, 20, "0.50000000000000000000"},
    {"negative decimals count as none", 7.25, 0, -3, "7"},
};

class WriteFixed : public ::testing::TestWithParam<WriteRow>
{
};

TEST_P(WriteFixed, writesTheText)
{
    const WriteRow &row = GetParam();
    // Compares characters, not numbers, so the padding and the sign of a zero count: "-0.00" and "
    // 0.00" differ.
    EXPECT_EQ(calc::writeFixed(row.value, row.width, row.decimals), row.text);
}

// The prefix NumberText is shared with the other suites; the fixture's name after it keeps the
// full test names apart.
INSTANTIATE_TEST_SUITE_P(NumberText, WriteFixed, ::testing::ValuesIn(writeRows), table::RowName());

// A value writeFixed takes no text of.
struct OutOfRangeRow
{
    std::string_view name;
    double value;
};

// The bound itself is refused with either sign, while writeRows holds the nearest double below it,
// 1e18 - 128. NaN needs its own row because every ordered comparison with it is false, so a check
// such as "magnitude at least 1e18" would let it through.
constexpr OutOfRangeRow outOfRangeRows[] = {
    {"1e18", 1e18},
    {"-1e18", -1e18},
    {"largest double", std::numeric_limits<double>::max()},
    {"infinity", std::numeric_limits<double>::infinity()},
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
};

class WriteFixedRejectsValuesOutOfRange : public ::testing::TestWithParam<OutOfRangeRow>
{
};

TEST_P(WriteFixedRejectsValuesOutOfRange, throwsInvalidArgument)
{
    // Width 5 and 2 decimals are accepted throughout most of writeRows, which leaves the value as
    // the cause of the exception. Another exception type, or a returned text, fails the case.
    EXPECT_THROW(calc::writeFixed(GetParam().value, 5, 2), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(NumberText, WriteFixedRejectsValuesOutOfRange, ::testing::ValuesIn(outOfRangeRows),
                         table::RowName());

} // namespace

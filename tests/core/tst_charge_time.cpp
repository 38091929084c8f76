// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The charge time from the two fields' texts: the result field's text, the
// faults of a zero current, and the same digits as the x87's 80-bit
// arithmetic gives, where the processor has it.

#include "core/calc/charge_time.h"
#include "core/calc/number_text.h"
#include "table.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// The capacity's and the current's texts, and the result field's.
struct ResultRow
{
    std::string_view name;
    std::string_view capacity;
    std::string_view current;
    std::string_view result;
};

constexpr ResultRow resultRows[] = {
    {"a tenth of the capacity", "1000", "100", "16.00"},
    {"170 at 17", "170", "17", "16.00"},
    {"2300 at 250", "2300", "250", "14.28"},
    {"leading blank of width 5", "1000", "250", " 4.96"},
    {"600 at 1000", "600", "1000", " 0.62"},
    {"1 at 3", "1", "3", " 0.34"},
    {"1 at 1", "1", "1", " 1.06"},
    {"100 at 7", "100", "7", "26.53"},
    {"1000 at 3", "1000", "3", "7000.00"},
    {"1000 at 1", "1000", "1", "61000.00"},
    {"first keystroke 2", "1000", "2", "15500.00"},
    {"second keystroke 25", "1000", "25", "136.00"},
    {"zero capacity", "0", "100", " 0.00"},
    {"zero capacity, negative current: -0", "0", "-100", "-0.00"},
    {"negative result rounding to zero", "-1", "1000", "-0.00"},
    {"factor exactly zero: -0", "-50", "3", "-0.00"},
    {"factor exactly zero, other sign: -0", "50", "-3", "-0.00"},
    {"negative capacity", "-1000", "100", "-4.00"},
    {"negative current", "1000", "-100", "-4.00"},
    {"negative factor gives positive time", "-1000", "1", "59000.00"},
    {"hex both", "$3E8", "$64", "16.00"},
    {"empty capacity", "", "100", "-"},
    {"fraction current", "1000", "1.5", "-"},
    {"invalid capacity hides zero current", "abc", "0", "-"},
    {"largest result", "2147483647", "1", "276701162995428896.00"},
    {"most negative capacity at 1", "-2147483648", "1", "276701158958159616.00"},
    {"smallest magnitude", "1", "-2147483648", "-0.00"},
};

class ChargeTimeText : public ::testing::TestWithParam<ResultRow>
{
};

TEST_P(ChargeTimeText, givesTheResultText)
{
    const ResultRow &row = GetParam();
    EXPECT_EQ(calc::chargeTimeText(row.capacity, row.current), row.result);
}

INSTANTIATE_TEST_SUITE_P(ChargeTime, ChargeTimeText, ::testing::ValuesIn(resultRows), table::RowName());

// Two texts whose calculation faults, the fault's kind and its message.
struct FaultRow
{
    std::string_view name;
    std::string_view capacity;
    std::string_view current;
    calc::FaultKind kind;
    const char *message;
};

constexpr const char *ZeroDivide = "Floating point division by zero";
constexpr const char *Invalid = "Invalid floating point operation";

constexpr FaultRow faultRows[] = {
    {"1000 at 0", "1000", "0", calc::FaultKind::ZeroDivide, ZeroDivide},
    {"-5 at 0", "-5", "0", calc::FaultKind::ZeroDivide, ZeroDivide},
    {"1000 at -0", "1000", "-0", calc::FaultKind::ZeroDivide, ZeroDivide},
    {"0 at 0", "0", "0", calc::FaultKind::InvalidOperation, Invalid},
};

class Faults : public ::testing::TestWithParam<FaultRow>
{
};

TEST_P(Faults, throwTheFault)
{
    const FaultRow &row = GetParam();
    try {
        const std::string text = calc::chargeTimeText(row.capacity, row.current);
        ADD_FAILURE() << "no fault, result " << text;
    } catch (const calc::ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), row.kind);
        EXPECT_STREQ(fault.what(), row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(ChargeTime, Faults, ::testing::ValuesIn(faultRows), table::RowName());

// An invalid current is never a fault, even with a zero capacity: it is read
// before anything is divided (an invalid capacity with a zero current is a
// row of the results' table).
TEST(ChargeTime, invalidCurrentIsNoFault)
{
    EXPECT_EQ(calc::chargeTimeText("0", "0 "), "-");
    EXPECT_EQ(calc::chargeTimeText("0", ""), "-");
}

// Where long double is the x87 80-bit type (64-bit significand; Linux, and
// MinGW-w64's start-up code on Windows, run the x87 unit at that precision,
// round to nearest), the same steps in long double must give the very same
// double for any pair of inputs. Elsewhere (ARM's long double is 128-bit)
// there is nothing to compare with.
TEST(ChargeTime, crossCheckWithX87LongDouble)
{
#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
    const long double rate = std::ldexp(static_cast<long double>(0xF5C28F5C28F5C28FULL), 0x3FFA - 16383 - 63);
    ASSERT_EQ(rate, 0.06L);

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
        ASSERT_EQ(std::memcmp(&expected, &actual, sizeof(double)), 0)
            << capacity << " / " << current << ": expected " << std::setprecision(17) << expected << ", got " << actual;
    }
#else
    GTEST_SKIP() << "long double is not the x87 80-bit type with this compiler: no reference to compare with";
#endif
}

} // namespace

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calc/charge_time.h"

#include "core/calc/extended.h"
#include "core/calc/number_text.h"

#include <cstdint>

namespace calc {

const char *ArithmeticFault::what() const noexcept
{
    switch (m_kind) {
    case FaultKind::ZeroDivide:
        return "Floating point division by zero";
    case FaultKind::InvalidOperation:
        return "Invalid floating point operation";
    }
    return "Floating point fault";
}

namespace {

// 0.06 as the nearest 64-bit-significand value: significand 0xF5C28F5C28F5C28F
// with biased exponent 0x3FFA, i.e. significand x 2^(0x3FFA - 16383 - 63).
const Extended &chargeFactorRate()
{
    static const Extended rate =
        boost::multiprecision::ldexp(Extended(std::uint64_t{0xF5C28F5C28F5C28F}), 0x3FFA - 16383 - 63);
    return rate;
}

} // namespace

double chargeTimeHours(std::int32_t capacity, std::int32_t current)
{
    // 0 / 0 is an invalid operation, x / 0 a division by zero; either ends
    // the calculation before any further step.
    if (current == 0)
        throw ArithmeticFault(capacity == 0 ? FaultKind::InvalidOperation : FaultKind::ZeroDivide);

    const Extended c(capacity);
    const Extended i(current);
    const Extended nominal = c / i;
    const Extended rate = c * chargeFactorRate() / i;
    const Extended factor = rate + 1;
    const Extended hours = nominal * factor;
    return hours.convert_to<double>();
}

std::string chargeTimeText(std::string_view capacity, std::string_view current)
{
    const auto c = readInteger(capacity);
    if (!c)
        return "-";
    const auto i = readInteger(current);
    if (!i)
        return "-";
    return writeFixed(chargeTimeHours(*c, *i), 5, 2);
}

} // namespace calc

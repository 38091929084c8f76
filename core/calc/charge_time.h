// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace calc {

enum class FaultKind { ZeroDivide, InvalidOperation };

// A fault of the calculation's arithmetic. The message has no final period:
// whoever reports the fault adds it.
class ArithmeticFault : public std::exception
{
public:
    explicit ArithmeticFault(FaultKind kind) noexcept : m_kind(kind) {}

    FaultKind kind() const noexcept { return m_kind; }
    const char *what() const noexcept override;

private:
    FaultKind m_kind;
};

// The charge time in hours: capacity / current x (1 + 0.06 x capacity /
// current), each step rounded to 64-bit extended precision (the constant 0.06
// too), the result rounded to double. A zero current throws ArithmeticFault:
// ZeroDivide, or InvalidOperation when the capacity is 0 too. A zero result
// is negative when exactly one of nominal time and factor is negative.
// Example: (1000, 250) -> 4.96 (the double nearest), (0, -100) -> -0.0.
double chargeTimeHours(std::int32_t capacity, std::int32_t current);

// The text of the result field for the texts of the capacity (mA*h) and
// current (mA) fields: chargeTimeHours written by writeFixed with width 5 and
// 2 decimals, or "-" when either text is not a whole number by readInteger
// (the current is not read when the capacity is invalid). Throws what
// chargeTimeHours throws.
// Example: ("1000", "250") -> " 4.96", ("1000", "1.5") -> "-".
std::string chargeTimeText(std::string_view capacity, std::string_view current);

} // namespace calc

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// chargeTimeText on any two texts (split at the first newline): it throws a
// fault only for two valid numbers with a zero current, and otherwise gives
// "-" exactly when a text is invalid, or the fixed-point text of width 5 and
// 2 decimals of a value close to the formula's.

#include "core/calc/charge_time.h"
#include "core/calc/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = input.find('\n');
    const std::string_view capacity = input.substr(0, split);
    const std::string_view current = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const auto c = calc::readInteger(capacity);
    const auto i = c ? calc::readInteger(current) : std::nullopt;
    std::string text;
    try {
        text = calc::chargeTimeText(capacity, current);
    } catch (const calc::ArithmeticFault &fault) {
        if (!c || !i || *i != 0)
            std::abort();
        if ((fault.kind() == calc::FaultKind::InvalidOperation) != (*c == 0))
            std::abort();
        return 0;
    }
    if (!c || !i) {
        if (text != "-")
            std::abort();
        return 0;
    }
    // Blanks only to pad to width 5, a sign, digits, "." and two decimals.
    if (text.size() > 255 || text.size() < 5 || text[text.size() - 3] != '.')
        std::abort();
    if (text.size() > 5 && text[0] == ' ')
        std::abort();
    const std::size_t start = text.find_first_not_of(' ');
    const std::size_t digits = text[start] == '-' ? start + 1 : start;
    if (text.find_first_not_of("0123456789", digits) != text.size() - 3 ||
        text.find_first_not_of("0123456789", text.size() - 2) != std::string::npos || digits == text.size() - 3)
        std::abort();

    const double hours = std::strtod(text.c_str(), nullptr);
    const double ratio = static_cast<double>(*c) / static_cast<double>(*i);
    const double expected = ratio * (1 + 0.06 * ratio);
    if (std::fabs(hours - expected) > 0.005 + std::fabs(expected) * 1e-12)
        std::abort();
    return 0;
}

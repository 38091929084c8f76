// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// writeFixed on any double, width and count of decimals: it rejects what is
// out of its range, and otherwise writes blanks, a sign exactly when the sign
// bit is set, digits, "." and the decimals, for a number within half a unit
// of the last place (plus the digit string's precision) of the value.

#include "core/calc/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(double) + 2)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int width = data[sizeof value] % 64;
    const int decimals = static_cast<int>(data[sizeof value + 1] % 24) - 2;

    std::string text;
    try {
        text = calc::writeFixed(value, width, decimals);
    } catch (const std::invalid_argument &) {
        if (std::isfinite(value) && std::fabs(value) < 1e18)
            std::abort();
        return 0;
    }
    if (!std::isfinite(value) || std::fabs(value) >= 1e18)
        std::abort();

    const int places = decimals < 0 ? 0 : decimals;
    if (text.size() > 255 || text.size() < static_cast<std::size_t>(width))
        std::abort();
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos || (i > 0 && text.size() != static_cast<std::size_t>(width)))
        std::abort();
    if ((text[i] == '-') != static_cast<bool>(std::signbit(value)))
        std::abort();
    if (text[i] == '-')
        ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == '0'))
        std::abort();
    if (places > 0) {
        if (i == text.size() || text[i] != '.')
            std::abort();
        ++i;
        const std::size_t decimalStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i - decimalStart != static_cast<std::size_t>(places))
            std::abort();
    }
    if (i != text.size())
        std::abort();

    const double written = std::strtod(text.c_str(), nullptr);
    // Half a unit of the last written place, plus the digit string's own
    // precision (17 decimals below 10, 17 significant digits above) and the
    // rounding of the text read back into a double.
    const double tolerance = 0.5 * std::pow(10.0, -places) + std::fmax(1.0, std::fabs(value)) * 4e-16;
    if (std::fabs(written - value) > tolerance * 1.000001)
        std::abort();
    return 0;
}

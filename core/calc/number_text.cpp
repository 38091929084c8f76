// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calc/number_text.h"

#include "core/calc/extended.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace calc {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> readHexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Returns the magnitude (at most 2147483649, so it fits 32 unsigned bits).
std::optional<std::uint32_t> readDecimalDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || value > 214748364u)
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

bool startsWithHexPrefix(std::string_view text, std::size_t &prefixLength)
{
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
        prefixLength = 1;
        return true;
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        prefixLength = 2;
        return true;
    }
    return false;
}

} // namespace

std::optional<std::int32_t> readInteger(std::string_view text)
{
    const std::size_t firstNonBlank = text.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(firstNonBlank);

    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }

    std::size_t prefixLength = 0;
    if (startsWithHexPrefix(text, prefixLength)) {
        const auto bits = readHexDigits(text.substr(prefixLength));
        if (!bits)
            return std::nullopt;
        const std::uint32_t value = negative ? 0u - *bits : *bits;
        return static_cast<std::int32_t>(value);
    }

    const auto magnitude = readDecimalDigits(text);
    if (!magnitude || *magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

namespace {

// 10^0 .. 10^17, each exact in the extended type.
const std::array<Extended, 18> &powersOfTen()
{
    static const std::array<Extended, 18> powers = [] {
        std::array<Extended, 18> p{};
        std::uint64_t v = 1;
        for (auto &power : p) {
            power = Extended(v);
            v *= 10;
        }
        return p;
    }();
    return powers;
}

// The magnitude's digits with the count of digits after the point.
struct Digits
{
    std::string text;
    int decimals = 0;
};

Digits digitsOf(const Extended &magnitude)
{
    const auto &tens = powersOfTen();
    Extended q = magnitude;
    int k = 0;
    if (q >= 10) {
        for (;;) {
            int exponent = 0;
            boost::multiprecision::frexp(q, &exponent); // q = f * 2^exponent, f in [0.5, 1)
            // j = floor(e x log10 2) for q in [2^e, 2^(e+1)), e = exponent - 1,
            // with log10 2 taken as 19728 / 65536 = floor(log10 2 x 2^16) / 2^16,
            // just below log10 2: j never exceeds the true count of digits
            // less one, so dividing by 10^j never takes q below 1.
            const int j = ((exponent - 1) * 19728) >> 16;
            if (j <= 0)
                break;
            // q < 10^18 (writeFixed's precondition) makes e at most 59 and j
            // at most 17, the table's last power: a bound the compiler cannot
            // see, so it is written out.
            q /= tens[std::min(static_cast<std::size_t>(j), tens.size() - 1)];
            k += j;
        }
    }

    const Extended scaled = q * tens[17];
    const Extended whole = boost::multiprecision::floor(scaled);
    const Extended fraction = scaled - whole; // exact: scaled < 2^61 has few fraction bits
    auto n = whole.convert_to<std::uint64_t>();
    if (fraction > 0.5 || (fraction == 0.5 && (n & 1) != 0))
        ++n;

    // 17 decimals of q: one integer digit at least, so 18 digits at least.
    const std::string written = std::to_string(n);
    constexpr std::size_t Fewest = 18;
    std::string text(written.size() < Fewest ? Fewest - written.size() : 0, '0');
    text += written;
    return {std::move(text), 17 - k};
}

// Rounds `digits` to `decimals` places, half up on the first dropped digit.
void roundTo(Digits &digits, int decimals)
{
    if (digits.decimals < decimals) {
        digits.text.append(static_cast<std::size_t>(decimals - digits.decimals), '0');
    } else if (digits.decimals > decimals) {
        const std::size_t keep = digits.text.size() - static_cast<std::size_t>(digits.decimals - decimals);
        const bool roundUp = digits.text[keep] >= '5';
        digits.text.erase(keep);
        if (roundUp) {
            std::size_t i = keep;
            while (i > 0 && digits.text[i - 1] == '9')
                digits.text[--i] = '0';
            if (i == 0)
                digits.text.insert(0, 1, '1');
            else
                ++digits.text[i - 1];
        }
    }
    digits.decimals = decimals;
}

} // namespace

std::string writeFixed(double value, int width, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e18)
        throw std::invalid_argument("writeFixed: value must be finite and below 1e18 in magnitude");
    decimals = std::max(decimals, 0);
    Digits digits = digitsOf(Extended(std::fabs(value)));
    roundTo(digits, decimals);

    const std::size_t integerLength = digits.text.size() - static_cast<std::size_t>(decimals);
    const std::size_t firstSignificant = std::min(digits.text.find_first_not_of('0'), integerLength - 1);

    std::string out;
    if (std::signbit(value))
        out += '-';
    out.append(digits.text, firstSignificant, integerLength - firstSignificant);
    if (decimals > 0) {
        out += '.';
        out.append(digits.text, integerLength);
    }
    if (out.size() < static_cast<std::size_t>(width))
        out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
}

} // namespace calc

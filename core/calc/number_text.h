// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Reads a whole 32-bit integer from a field's text, or rejects it.
// Leading blanks (code 32 only) are skipped, one "+" or "-" may follow, then
// either decimal digits or a hex prefix ("$", "x", "X", "0x", "0X") and hex
// digits, up to the end of the text. Hex values are taken as 32 bits and
// reinterpreted as signed. Anything else, including a trailing blank or any
// non-ASCII byte, makes the text invalid.
// Example: " 12" -> 12, "$FFFFFFFF" -> -1, "12 " -> nullopt.
std::optional<std::int32_t> readInteger(std::string_view text);

// Writes `value` in fixed-point notation with `decimals` digits after ".",
// padded on the left with blanks to at least `width` characters. The digits
// come from the magnitude (divided by a power of ten into [1, 16) where it is
// 16 or more) rounded to 17 places in 64-bit extended precision, then rounded
// half up at the cut. A set sign bit always gives a leading "-". A negative
// `decimals` counts as 0. Throws std::invalid_argument unless `value` is
// finite and below 1e18 in magnitude.
// Example: writeFixed(4.96, 5, 2) -> " 4.96", writeFixed(-0.0, 5, 2) -> "-0.00".
std::string writeFixed(double value, int width, int decimals);

} // namespace calc

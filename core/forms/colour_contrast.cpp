// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/forms/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

double relativeLuminance(Colour colour)
{
    const auto linear = [](std::uint8_t value) {
        const double channel = value / 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

// The difference is taken in int, so mixing toward a darker channel works too; a share from 0 to 1
// keeps the result within a byte. Example: 0 toward 255 by 0.05 is 12.75, stored as 13.
std::uint8_t mixed(std::uint8_t from, std::uint8_t to, double share)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

} // namespace

double contrastRatio(Colour a, Colour b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Colour readableColour(Colour preferred, Colour fallback, Colour background)
{
    if (contrastRatio(preferred, background) >= ReadableContrast)
        return preferred;
    if (contrastRatio(fallback, background) >= ReadableContrast)
        return fallback;
    // Toward white on a dark background, toward black on a light one, by the
    // smallest step that reads; the extreme itself always does.
    constexpr Colour White{255, 255, 255};
    constexpr Colour Black{0, 0, 0};
    // The two contrasts multiply to 21 whatever the background, so the larger is at least the
    // square root of 21, about 4.58, just above ReadableContrast. A threshold raised past that
    // would break the guarantee.
    const Colour extreme = contrastRatio(White, background) >= contrastRatio(Black, background) ? White : Black;
    for (int step = 1; step <= 20; ++step) {
        const double share = step / 20.0;
        const Colour candidate{mixed(preferred.red, extreme.red, share), mixed(preferred.green, extreme.green, share),
                               mixed(preferred.blue, extreme.blue, share)};
        if (contrastRatio(candidate, background) >= ReadableContrast)
            return candidate;
    }
    return extreme;
}

} // namespace forms

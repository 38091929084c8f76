// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colours that stay readable: WCAG 2's contrast ratio, and the choice of a
// text colour that reads on a background.

#include <cstdint>

namespace forms {

struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour &, const Colour &) = default;
};

// The least contrast at which WCAG 2 counts normal text readable (level AA).
inline constexpr double ReadableContrast = 4.5;

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on
// white). Example: (0, 0, 255) against white -> 8.59.
double contrastRatio(Colour a, Colour b);

// The colour to draw a text in on `background`: `preferred` where it reads
// (ReadableContrast), else `fallback` where that does, else `preferred`
// mixed toward white or black by the least step that reads.
// Example: blue on a dark grey (53, 53, 53), with a fallback that does not
// read either, -> a light blue.
Colour readableColour(Colour preferred, Colour fallback, Colour background);

} // namespace forms

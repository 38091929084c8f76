// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

// Picks a text colour by measured contrast: channels are linearised and weighted into a luminance,
// two luminances give a ratio, and readableColour tests its candidates by that ratio. Alpha plays
// no part.
double relativeLuminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter; 0.05 keeps the divisor
    // above zero for black.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableColour(const QColor &preferred, const QColor &fallback, const QColor &background)
{
    if (contrastRatio(preferred, background) >= ReadableContrast)
        return preferred;
    if (contrastRatio(fallback, background) >= ReadableContrast)
        return fallback;
    // Mix toward white on a dark background, toward black on a light one, by
    // the smallest step that reads; the extreme itself always does.
    const QColor extreme = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
                               ? QColor(Qt::white)
                               : QColor(Qt::black);
    // Blue on black starts at about 2.44; if the fallback fails too, step 8 (t = 0.4) is the first
    // to pass, at about 4.9. Step 20 is the extreme itself, and the better of black and white
    // gives at least about 4.58 on any background.
    for (int step = 1; step <= 20; ++step) {
        const float t = float(step) / 20;
        const QColor mixed = QColor::fromRgbF(preferred.redF() + (extreme.redF() - preferred.redF()) * t,
                                              preferred.greenF() + (extreme.greenF() - preferred.greenF()) * t,
                                              preferred.blueF() + (extreme.blueF() - preferred.blueF()) * t);
        if (contrastRatio(mixed, background) >= ReadableContrast)
            return mixed;
    }
    return extreme;
}

} // namespace colour

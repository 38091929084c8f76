// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colour contrast by WCAG 2, for text that must stay readable on whatever
// background a theme gives it.

#include <QColor>

namespace colour {

// The contrast WCAG 2 asks of normal text against its background (level AA).
inline constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black
// on white): contrastRatio(Qt::blue, Qt::white) is about 8.59.
double contrastRatio(const QColor &a, const QColor &b);

// `preferred` when its contrast with `background` is at least
// ReadableContrast; else `fallback` when that reaches it; else `preferred`
// made lighter (on a dark background) or darker (on a light one) by the
// smallest step that does. Pure blue on white stays pure blue; on a dark grey,
// with a dark fallback, it becomes a lighter blue.
QColor readableColour(const QColor &preferred, const QColor &fallback, const QColor &background);

} // namespace colour

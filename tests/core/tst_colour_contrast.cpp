// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour contrast of the links: WCAG 2's ratio, and the colour that
// reads on a background. (The shades' hue and least step, as Qt's colours
// measure them: tests/qt/tst_colour_shades.cpp.)

#include "core/forms/colour_contrast.h"
#include "table.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// WCAG 2's contrast for normal text against its background, level AA.
constexpr double WcagReadable = 4.5;

constexpr forms::Colour Black{0, 0, 0};
constexpr forms::Colour White{255, 255, 255};
constexpr forms::Colour Blue{0, 0, 255};
constexpr forms::Colour Yellow{255, 255, 0};
constexpr forms::Colour DarkGrey{0x32, 0x32, 0x32};

// A colour's channels, as GoogleTest prints them.
std::array<int, 3> rgb(forms::Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

// Two colours and their contrast ratio, to three decimals.
struct RatioRow
{
    std::string_view name;
    forms::Colour a;
    forms::Colour b;
    double ratio;
};

constexpr RatioRow ratioRows[] = {
    {"black on white: the most", Black, White, 21.0},
    {"either order", White, Black, 21.0},
    {"a colour on itself: the least", {0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}, 1.0},
    {"pure blue on white", Blue, White, 8.592},
    // #777 is the grey whose contrast with white is just under 4.5.
    {"#777 on white", {0x77, 0x77, 0x77}, White, 4.478},
};

class ContrastRatio : public ::testing::TestWithParam<RatioRow>
{
};

TEST_P(ContrastRatio, isWcagsRatio)
{
    const RatioRow &row = GetParam();
    EXPECT_NEAR(forms::contrastRatio(row.a, row.b), row.ratio, 0.001);
}

INSTANTIATE_TEST_SUITE_P(ColourContrast, ContrastRatio, ::testing::ValuesIn(ratioRows), table::RowName());

// The preferred and fallback colours on a background, and the colour
// chosen: one of them where it reads, else the preferred mixed toward white
// or black by the least twentieth that reads.
struct ReadableRow
{
    std::string_view name;
    forms::Colour preferred;
    forms::Colour fallback;
    forms::Colour background;
    forms::Colour expected;
};

constexpr ReadableRow readableRows[] = {
    {"readable: the preferred", Blue, {255, 0, 0}, White, Blue},
    {"unreadable, the fallback reads: the fallback", Blue, {0x8a, 0xb4, 0xf8}, DarkGrey, {0x8a, 0xb4, 0xf8}},
    // Twelve twentieths toward white; eleven give (140, 140, 255), which does not read.
    {"neither reads on a dark background: a lighter blue", Blue, {0x00, 0x00, 0x80}, DarkGrey, {153, 153, 255}},
    // Eleven twentieths toward black; ten give (128, 128, 0), which does not read.
    {"neither reads on a light background: a darker yellow", Yellow, White, White, {115, 115, 0}},
};

class ReadableColour : public ::testing::TestWithParam<ReadableRow>
{
};

TEST_P(ReadableColour, readsOnTheBackground)
{
    const ReadableRow &row = GetParam();
    const forms::Colour chosen = forms::readableColour(row.preferred, row.fallback, row.background);
    EXPECT_GE(forms::contrastRatio(chosen, row.background), WcagReadable);
    EXPECT_EQ(rgb(chosen), rgb(row.expected));
}

INSTANTIATE_TEST_SUITE_P(ColourContrast, ReadableColour, ::testing::ValuesIn(readableRows), table::RowName());

} // namespace

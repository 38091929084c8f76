// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window's frame goes to fit the screen's available area.

#include "core/forms/screen_fit.h"
#include "table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <utility>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// A window's frame, the screen's available area, and where the frame goes.
struct FitRow
{
    std::string_view name;
    forms::Rect frame;
    forms::Rect available;
    forms::Point fitted;
};

constexpr forms::Rect Screen{0, 0, 640, 480};

constexpr FitRow fitRows[] = {
    {"fits: stays", {480, 200, 126, 262}, Screen, {480, 200}},
    {"fits exactly at the corner", {514, 218, 126, 262}, Screen, {514, 218}},
    {"below the bottom: up the least", {480, 280, 126, 262}, Screen, {480, 218}},
    {"past the right: left the least", {600, 10, 126, 262}, Screen, {514, 10}},
    {"above and left of it: down and right", {-20, -5, 126, 262}, Screen, {0, 0}},
    {"taller than the screen: to its top", {194, 50, 126, 262}, {0, 0, 320, 200}, {194, 0}},
    {"larger than the screen: to its corner", {318, 241, 427, 353}, {0, 0, 320, 200}, {0, 0}},
    {"a panel above and a second screen to the left", {2250, 10, 126, 262}, {1280, 32, 1024, 736}, {2178, 32}},
};

class FitInside : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(FitInside, movesTheFrameTheLeast)
{
    const FitRow &row = GetParam();
    const forms::Point point = forms::fitInside(row.frame, row.available);
    EXPECT_EQ(std::pair(point.x, point.y), std::pair(row.fitted.x, row.fitted.y));
}

INSTANTIATE_TEST_SUITE_P(ScreenFit, FitInside, ::testing::ValuesIn(fitRows), table::RowName());

} // namespace

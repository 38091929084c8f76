// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The core tests' tables: each row a struct whose `name` says what it
// proves, run as a value-parameterised GoogleTest case of that name.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace table {

// A row's name as GoogleTest takes it: a minus sign before a digit
// "minus", each other dash one "_" (so that "-help" and "--help" differ),
// each run of other characters but ASCII letters and digits one "_"; none
// at the end ("1000 at -0" -> "1000_at_minus0", "--help" -> "__help").
inline std::string caseName(std::string_view name)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string result;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char c = name[at];
        if (isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            result += c;
        else if (c == '-' && at + 1 < name.size() && isDigit(name[at + 1]))
            result += "minus";
        else if (c == '-' || result.empty() || result.back() != '_')
            result += '_';
    }
    while (!result.empty() && result.back() == '_')
        result.pop_back();
    return result;
}

// A row: a struct with a name.
template <typename Row>
concept Named = requires(const Row &row)
{
    row.name;
};

// INSTANTIATE_TEST_SUITE_P's last argument: each case named by its row.
struct RowName
{
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        return caseName(info.param.name);
    }
};

} // namespace table

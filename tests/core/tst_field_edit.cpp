// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// What an edit may leave in an input field: one line, at most 65,536
// characters, the cursor just after what was inserted.

#include "core/forms/field_edit.h"
#include "table.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// The most characters a field holds.
constexpr std::size_t Limit = 65536;
// A 10 MB paste.
constexpr std::size_t Huge = 10 * 1024 * 1024;

// A field's text: what comes before a run of one character, the run, and
// what comes after it (so that the long texts are rows as the short ones).
struct Text
{
    std::u16string_view before{};
    char16_t repeated = u'0';
    std::size_t count = 0;
    std::u16string_view after{};

    std::u16string whole() const
    {
        return std::u16string(before) + std::u16string(count, repeated) + std::u16string(after);
    }
};

// The field's text after the edit, the cursor just after the text inserted;
// whether the edit stands, and the text and cursor it leaves.
struct EditRow
{
    std::string_view name;
    Text text;
    std::size_t cursor;
    bool accepted;
    Text kept;
    std::size_t keptCursor;
};

constexpr EditRow editRows[] = {
    {"a key typed into an empty field", {u"1"}, 1, true, {u"1"}, 1},
    {"a key typed in the middle: the rest kept", {u"1050"}, 3, true, {u"1050"}, 3},
    {"a one-line paste", {u"2300"}, 4, true, {u"2300"}, 4},
    {"everything deleted", {u""}, 0, true, {u""}, 0},

    // A pasted text keeps its first line, whatever ends it, and the cursor
    // stays just after that line.
    {"LF: the first line", {u"1000\n2000"}, 9, true, {u"1000"}, 4},
    {"CR: the first line", {u"1000\r2000"}, 9, true, {u"1000"}, 4},
    {"CR LF: the first line", {u"1000\r\n2000"}, 10, true, {u"1000"}, 4},
    {"a spreadsheet cell, LF at its end", {u"1000\n"}, 5, true, {u"1000"}, 4},
    {"a spreadsheet cell, CR LF at its end", {u"1000\r\n"}, 6, true, {u"1000"}, 4},
    {"three lines: the first alone", {u"1\n2\r\n3"}, 6, true, {u"1"}, 1},
    // "34\n56" pasted between "12" and "89".
    {"pasted in the middle: the text after the cursor kept", {u"1234\n5689"}, 7, true, {u"123489"}, 4},
    // "\n56" pasted between "12" and "89": an empty first line.
    {"a paste that starts with a line break inserts nothing", {u"12\n5689"}, 5, true, {u"1289"}, 2},

    {"cursor past the end: at the end", {u"123"}, 10, true, {u"123"}, 3},
    {"cursor past the end of a paste with a line break", {u"12\n34"}, 99, true, {u"12"}, 2},

    // The limit, counted on what the field would hold.
    {"65536 characters: accepted", {u"", u'9', Limit}, Limit, true, {u"", u'9', Limit}, Limit},
    {"65537 characters: refused", {u"", u'9', Limit + 1}, Limit + 1, false, {}, 0},
    {"a key typed into a full field, before its last character: refused",
     {u"1", u'5', Limit - 1, u"9"},
     Limit,
     false,
     {},
     0},
    {"a deletion from a full field: accepted", {u"", u'9', Limit - 1}, 100, true, {u"", u'9', Limit - 1}, 100},
    {"a first line of 65536, then more: the first line",
     {u"", u'9', Limit, u"\n123"},
     Limit + 4,
     true,
     {u"", u'9', Limit},
     Limit},
    {"a first line of 65537, then more: refused", {u"", u'9', Limit + 1, u"\n123"}, Limit + 5, false, {}, 0},
    {"a 10 MB paste: refused", {u"", u'1', Huge}, Huge, false, {}, 0},
    {"a 10 MB paste into a field's middle: refused", {u"12", u'1', Huge, u"89"}, Huge + 2, false, {}, 0},
    {"10 MB after a short first line: the first line", {u"250\n", u'1', Huge}, Huge + 4, true, {u"250"}, 3},
};

class AcceptEdit : public ::testing::TestWithParam<EditRow>
{
};

TEST_P(AcceptEdit, leavesOneLineWithinTheLimit)
{
    const EditRow &row = GetParam();
    const auto edited = forms::acceptEdit(row.text.whole(), row.cursor);
    ASSERT_EQ(edited.has_value(), row.accepted);
    if (!row.accepted)
        return;
    const std::u16string kept = row.kept.whole();
    // The long texts compared without printing them whole.
    ASSERT_EQ(edited->text.size(), kept.size());
    EXPECT_EQ(edited->text.substr(0, 40), kept.substr(0, 40));
    EXPECT_TRUE(edited->text == kept);
    EXPECT_EQ(edited->cursor, row.keptCursor);
}

INSTANTIATE_TEST_SUITE_P(FieldEdit, AcceptEdit, ::testing::ValuesIn(editRows), table::RowName());

} // namespace

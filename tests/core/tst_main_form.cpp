// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window shows for an edit: the result, or the failure box's
// text; what Ctrl+C copies of that box; what a screen reader is told, and
// when.

#include "core/forms/main_form.h"
#include "table.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// The two fields' texts; whether the window shows the failure box, and the
// result's or the box's text.
struct RecalculateRow
{
    std::string_view name;
    std::string_view capacity;
    std::string_view current;
    bool failure;
    std::string_view text;
};

constexpr RecalculateRow recalculateRows[] = {
    {"a result", "1000", "100", false, "16.00"},
    {"a result with its leading blank", "1000", "250", false, " 4.96"},
    {"invalid current: -", "1000", "x", false, "-"},
    {"empty capacity: -", "", "100", false, "-"},
    {"invalid capacity with a zero current: -, no failure", "abc", "0", false, "-"},
    // The failures' texts end in a period.
    {"zero current: division by zero", "1000", "0", true, "Floating point division by zero."},
    {"zero capacity and current: invalid operation", "0", "0", true, "Invalid floating point operation."},
};

class Recalculate : public ::testing::TestWithParam<RecalculateRow>
{
};

TEST_P(Recalculate, showsTheResultOrTheFailure)
{
    const RecalculateRow &row = GetParam();
    const auto shown = forms::recalculate({std::string(row.capacity), std::string(row.current)});
    ASSERT_EQ(std::holds_alternative<forms::FailureText>(shown), row.failure);
    const std::string &shownText =
        row.failure ? std::get<forms::FailureText>(shown).text : std::get<forms::ResultText>(shown).text;
    EXPECT_EQ(shownText, row.text);
}

INSTANTIATE_TEST_SUITE_P(MainForm, Recalculate, ::testing::ValuesIn(recalculateRows), table::RowName());

// The fields that recalculate, in the order of their arguments: the capacity, then the current.
TEST(MainForm, inputFields)
{
    ASSERT_EQ(forms::inputFields.size(), 2U);
    EXPECT_EQ(forms::mainWindow.control(forms::inputFields[0]).name, "capacityEdit");
    EXPECT_EQ(forms::mainWindow.control(forms::inputFields[1]).name, "currentEdit");
}

// A fault's message, and the failure box's text of it.
struct FailureTextRow
{
    std::string_view name;
    std::string_view message;
    std::string_view text;
};

constexpr FailureTextRow failureTextRows[] = {
    // A period is added after a last character whose code is above '.'.
    {"a letter: period added", "Floating point division by zero", "Floating point division by zero."},
    {"'/', just after '.': period added", "a/", "a/."},
    {"a digit: period added", "code 5", "code 5."},
    {"a Cyrillic letter (UTF-8): period added", "\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0",
     "\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0."},
    {"a period: kept as it is", "Done.", "Done."},
    {"'-', just before '.': kept", "a-", "a-"},
    {"'!': kept", "Stop!", "Stop!"},
    {"a blank: kept", "a ", "a "},
    {"empty stays empty", "", ""},
};

class FailureText : public ::testing::TestWithParam<FailureTextRow>
{
};

TEST_P(FailureText, endsInAPeriod)
{
    EXPECT_EQ(forms::failureText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(MainForm, FailureText, ::testing::ValuesIn(failureTextRows), table::RowName());

// The failure box's caption and text, and what Ctrl+C copies of it.
struct CopyRow
{
    std::string_view name;
    std::string_view caption;
    std::string_view text;
    std::string_view copied;
};

constexpr CopyRow copyRows[] = {
    {"the program's failure box", "Квармель", "Floating point division by zero.",
     "---------------------------\n"
     "Квармель\n"
     "---------------------------\n"
     "Floating point division by zero.\n"
     "---------------------------\n"
     "OK   \n"
     "---------------------------\n"},
    {"empty caption and text: empty lines kept", "", "",
     "---------------------------\n"
     "\n"
     "---------------------------\n"
     "\n"
     "---------------------------\n"
     "OK   \n"
     "---------------------------\n"},
};

class FailureBoxCopy : public ::testing::TestWithParam<CopyRow>
{
};

TEST_P(FailureBoxCopy, copiesAsWindowsDoes)
{
    const CopyRow &row = GetParam();
    EXPECT_EQ(forms::failureBoxCopy(row.caption, row.text), row.copied);
}

INSTANTIATE_TEST_SUITE_P(MainForm, FailureBoxCopy, ::testing::ValuesIn(copyRows), table::RowName());

// A result, and what a screen reader is told of it: the result field's
// label, a blank, the result without its leading blanks.
struct AnnouncementRow
{
    std::string_view name;
    std::string_view result;
    std::string_view told;
};

constexpr AnnouncementRow announcementRows[] = {
    {"leading blank dropped", " 4.96", "Время заряда (ч): 4.96"},
    {"several leading blanks dropped", "   7.00", "Время заряда (ч): 7.00"},
    {"no leading blank", "16.00", "Время заряда (ч): 16.00"},
    {"a sign kept", "-0.00", "Время заряда (ч): -0.00"},
    {"an invalid result", "-", "Время заряда (ч): -"},
};

class Announcement : public ::testing::TestWithParam<AnnouncementRow>
{
};

TEST_P(Announcement, namesTheResult)
{
    EXPECT_EQ(forms::announcement("Время заряда (ч):", GetParam().result), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(MainForm, Announcement, ::testing::ValuesIn(announcementRows), table::RowName());

// What escapes a handler, and the message the failure box then gives.
TEST(MainForm, failureMessage)
{
    EXPECT_EQ(forms::failureMessage(std::make_exception_ptr(std::runtime_error("no memory"))), "no memory");
    EXPECT_EQ(forms::failureMessage(std::make_exception_ptr(std::bad_alloc())), "std::bad_alloc");
    EXPECT_EQ(forms::failureMessage(std::make_exception_ptr(42)), "Unknown exception");
    EXPECT_EQ(forms::failureMessage(std::make_exception_ptr(std::string("not an exception"))), "Unknown exception");
}

// A new result is told once it has stood for half a second.
TEST(MainForm, announcementDelay)
{
    EXPECT_EQ(forms::AnnouncementDelay.count(), 500);
}

} // namespace

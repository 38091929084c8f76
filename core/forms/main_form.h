// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the main window does: every edit of the capacity or the current
// computes the charge time for the result field, or ends in the failure box
// (the result field then keeps its text); a new result is told to a screen
// reader once the typing pauses.

#include "core/forms/layouts.h"

#include <array>
#include <chrono>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

// The result field's new text.
struct ResultText
{
    std::string text;
};

// The failure box's text: the result field keeps what it shows.
struct FailureText
{
    std::string text;
};

// The main window's fields whose every edit recalculates, each giving the
// calculation the argument of its place here: the capacity, then the current.
inline constexpr std::array inputFields{MainWindowControl::capacityEdit, MainWindowControl::currentEdit};

// The input fields' texts (UTF-8), in the order of inputFields.
using InputTexts = std::array<std::string, inputFields.size()>;

// What an edit of an input field shows, from the texts of all of them.
// Example: {"1000", "250"} -> ResultText{" 4.96"}, {"1000", "x"} -> ResultText{"-"},
// {"1000", "0"} -> FailureText{"Floating point division by zero."}.
std::variant<ResultText, FailureText> recalculate(const InputTexts &texts);

// The failure box's text for a failure's message: a "." added where the
// message ends in a character after "." (by its code).
// Example: "Floating point division by zero" -> "Floating point division by zero.".
std::string failureText(std::string_view message);

// The message of a failure that escaped a handler, for the failure box:
// what() of a std::exception, "Unknown exception" for anything else thrown.
// Example: std::runtime_error("no memory") -> "no memory".
std::string failureMessage(const std::exception_ptr &failure);

// What Ctrl+C copies of the failure box, as Windows' message boxes give it:
// the caption, the text and the button, each between lines of dashes.
// Example: ("Квармель", "Floating point division by zero.") ->
// "---------------------------\nКвармель\n---------------------------\n
// Floating point division by zero.\n---------------------------\nOK   \n
// ---------------------------\n".
std::string failureBoxCopy(std::string_view caption, std::string_view text);

// How long a new result must stand before a screen reader is told of it,
// so that typing "2500" tells one result, not four.
inline constexpr std::chrono::milliseconds AnnouncementDelay{500};

// What a screen reader is told of a result: the result field's label and
// the result without its leading blanks.
// Example: ("Время заряда (ч):", " 4.96") -> "Время заряда (ч): 4.96".
std::string announcement(std::string_view label, std::string_view result);

} // namespace forms

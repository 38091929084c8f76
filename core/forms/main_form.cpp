// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/forms/main_form.h"

#include "core/calc/charge_time.h"

namespace forms {

// Turns the input texts into a result or a failure text, and words what the failure box and a
// screen reader are given. recalculate catches only calc::ArithmeticFault; any other exception
// leaves it, and failureMessage can turn one caught further out into text.
std::variant<ResultText, FailureText> recalculate(const InputTexts &texts)
{
    try {
        // The capacity and the current, as inputFields orders them.
        return ResultText{calc::chargeTimeText(texts[0], texts[1])};
    } catch (const calc::ArithmeticFault &fault) {
        return FailureText{failureText(fault.what())};
    }
}

std::string failureText(std::string_view message)
{
    std::string text(message);
    // Compared unsigned, the last byte of a Cyrillic letter in UTF-8 (0x80 or above) is greater
    // than '.', so it gets its full stop; a final "." or "!" gets none.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string failureMessage(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::string failureBoxCopy(std::string_view caption, std::string_view text)
{
    constexpr std::string_view Rule = "---------------------------\n";
    std::string copied;
    // Windows pads each button's text with three blanks.
    for (const std::string_view part : {caption, text, std::string_view("OK   ")})
        copied.append(Rule).append(part).append("\n");
    return copied.append(Rule);
}

std::string announcement(std::string_view label, std::string_view result)
{
    const std::size_t start = result.find_first_not_of(' ');
    // An all-blank result is cut at its size, giving an empty text: substr(npos) would throw
    // std::out_of_range.
    return std::string(label) + ' ' +
           std::string(result.substr(start == std::string_view::npos ? result.size() : start));
}

} // namespace forms

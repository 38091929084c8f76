// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/forms/focus.h"

#include <algorithm>

namespace forms {

std::optional<std::size_t> initialFocus(const Form &form)
{
    // Follows the tab order, not the order of the form's controls.
    for (const std::size_t place : form.tabOrder) {
        if (form.control(place).tabStop)
            return place;
    }
    return std::nullopt;
}

std::optional<std::size_t> arrowKeyFocus(const Form &form, std::size_t from, bool forward)
{
    const auto &order = form.tabOrder;
    const auto position = std::find(order.begin(), order.end(), from);
    if (position == order.end())
        return std::nullopt;
    const std::string_view parent = form.control(from).parent;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t start = position - order.begin();
    // Running from 1 to count - 1 visits every other position once and never the starting one.
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        // The remainder of a negative number is negative or zero in C++, so count is added before
        // the second remainder. Example: with 5 entries, one step back from 0 gives -1, then 4,
        // the last.
        const std::ptrdiff_t index = ((forward ? start + step : start - step) % count + count) % count;
        const std::size_t candidate = order[static_cast<std::size_t>(index)];
        if (form.control(candidate).parent == parent && form.control(candidate).takesFocus)
            return candidate;
    }
    return std::nullopt;
}

} // namespace forms

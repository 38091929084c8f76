// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/forms/focus.h"

#include <algorithm>

namespace forms {

std::string_view initialFocus(const Form &form)
{
    for (const std::string_view name : form.tabOrder) {
        if (form.control(name).tabStop)
            return name;
    }
    return {};
}

std::string_view arrowKeyFocus(const Form &form, std::string_view from, bool forward)
{
    const auto &order = form.tabOrder;
    const auto position = std::find(order.begin(), order.end(), from);
    if (position == order.end())
        return {};
    const std::string_view parent = form.control(from).parent;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t start = position - order.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const std::ptrdiff_t index = ((forward ? start + step : start - step) % count + count) % count;
        const Control &candidate = form.control(order[static_cast<std::size_t>(index)]);
        if (candidate.parent == parent && candidate.takesFocus)
            return candidate.name;
    }
    return {};
}

} // namespace forms

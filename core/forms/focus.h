// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the keyboard's focus goes in a form. Controls by their places in the
// form's controls.

#include "core/forms/form.h"

#include <cstddef>
#include <optional>

namespace forms {

// The control that has the focus when the form first opens: the first tab
// stop of its tab order; none where it has no tab stop.
// Example: the main window -> MainWindowControl::exitButton.
std::optional<std::size_t> initialFocus(const Form &form);

// Where an arrow key moves the focus from the control `from` (a button), as
// on a classic form: to the next control in the tab order (`forward`: Down,
// Right) or the one before (Up, Left), round the end, among the controls
// that lie on the same parent and take the focus, tab stops or not. None
// where there is none, or `from` is not in the tab order.
// Example: the main window, from exitButton, either way -> chargeTimeEdit.
std::optional<std::size_t> arrowKeyFocus(const Form &form, std::size_t from, bool forward);

} // namespace forms

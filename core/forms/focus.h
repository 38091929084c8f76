// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the keyboard's focus goes in a form.

#include "core/forms/form.h"

#include <string_view>

namespace forms {

// The control that has the focus when the form first opens: the first tab
// stop of its tab order. Example: the main window -> "exitButton".
std::string_view initialFocus(const Form &form);

// Where an arrow key moves the focus from the control `from` (a button), as
// on a classic form: to the next control in the tab order (`forward`: Down,
// Right) or the one before (Up, Left), round the end, among the controls
// that lie on the same parent and take the focus, tab stops or not. Empty
// where there is none.
// Example: the main window, from "exitButton", either way -> "chargeTimeEdit".
std::string_view arrowKeyFocus(const Form &form, std::string_view from, bool forward);

} // namespace forms

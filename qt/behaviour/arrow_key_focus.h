// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/forms/form.h"

#include <cstddef>

class QWidget;

// Makes the arrow keys move the focus on from `button`, the control at
// `place` in the form `form`, as on a classic form (forms::arrowKeyFocus):
// Down and Right to the next control of its parent in the tab order, Up and
// Left to the one before, tab stops or not.
void moveFocusWithArrowKeys(QWidget &button, const forms::Form &form, std::size_t place);

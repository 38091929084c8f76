// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows that fit the screen.

#include "core/forms/form.h"

namespace forms {

// Where a window's frame `frame` goes to fit in the screen's `available`
// area: where it is, where the whole of it lies in the area; else moved the
// least distance that makes it fit, and to the area's start along a side
// where the area is smaller than the window.
// Example: frame (600, 100, 200, 100) in (0, 0, 640, 480) -> (440, 100).
Point fitInside(const Rect &frame, const Rect &available);

} // namespace forms

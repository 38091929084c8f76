// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/forms/screen_fit.h"

#include <algorithm>

namespace forms {

namespace {

// Fits a frame into an area by treating each axis on its own with the same rule.
int fitAlong(int start, int length, int availableStart, int availableLength)
{
    // Past this check the upper bound below is greater than the lower one, as std::clamp needs:
    // 600 in 0 to 640 - 200 gives 440.
    if (length >= availableLength)
        return availableStart;
    return std::clamp(start, availableStart, availableStart + availableLength - length);
}

} // namespace

Point fitInside(const Rect &frame, const Rect &available)
{
    return {fitAlong(frame.x, frame.width, available.x, available.width),
            fitAlong(frame.y, frame.height, available.y, available.height)};
}

} // namespace forms

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

// Draws two nested one-pixel panels in the palette's shades; a 100 by 50 widget gets its inner one
// at 98 by 48.
void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
}

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program icon at every size it is drawn in: 16, 22, 24 and 32 px from
// the pixel drawings (res/tolvik-16.xpm, -22, -24 and res/tolvik.xpm, the
// program's own 32 x 32 icon), 48, 64 and 128 px from the vector drawing
// (res/tolvik.svg), all turned into pixels at build time and compiled in: no
// file is read and no image decoded at start-up.
QIcon programIcon();

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program icon at every size of the window's (TOLVIK_ICON_SIZES_WINDOW):
// up to 32 px from the pixel drawings, above from the vector one, all turned
// into pixels at build time and compiled in: no file is read and no image
// decoded at start-up.
QIcon programIcon();

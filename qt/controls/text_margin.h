// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The inner margin of the text views, that of a classic edit control instead
// of Qt's 4 px document margin, so that the dialogs' texts fit their boxes.
inline constexpr qreal ClassicTextMargin = 1;

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Makes the arrow keys move the focus on from `widget`, as on a classic form:
// Down and Right to the next sibling in the focus chain that takes the focus,
// Up and Left to the previous one, tab stops or not.
void moveFocusWithArrowKeys(QWidget &widget);

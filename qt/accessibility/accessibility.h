// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the program's own controls known to assistive technology (a screen
// reader over AT-SPI, UI Automation): the number fields as editable text, the
// link labels as links that can be pressed, the announcement as a
// notification, the plain-text views as text, and a form's top-level window
// as a window. Once, at start-up, before the first form exists.
void installControlsAccessibility();

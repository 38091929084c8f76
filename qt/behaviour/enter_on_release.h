// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractButton;

// Makes Enter and Return click the focused `button` as Space does: as the key
// comes up, once, and only if it went down on the button.
// So a held Enter that closed a box, or was held as a window took the focus,
// reaches the button as repeats alone and clicks nothing; and a box closed by
// Enter takes the key's release itself, leaving none for the window behind
// (Qt on Windows takes the next press of a key whose release it missed for a
// repeat).
void clickOnEnterRelease(QAbstractButton &button);

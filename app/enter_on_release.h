// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractButton;

// Makes Enter and Return click `button`, when it has the focus, as Space does:
// as the key comes up, once, and only if it went down anew on the button. A
// press, its repeats and a release of a key that went down elsewhere do
// nothing: a held Enter that closed a box or a dialog, or that was held as a
// window took the focus, comes to the button as repeats alone and clicks
// nothing. And a box closed by Enter takes the key's release itself, so none
// is left over for the window behind it (Qt on Windows takes the next press
// of a key whose release it missed for a repeat).
void clickOnEnterRelease(QAbstractButton &button);

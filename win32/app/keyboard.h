// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A classic form's keys that Windows' dialog manager does its own way.

#include <windows.h>

namespace win32 {

// Whether `window` is a push button.
bool isPushButton(HWND window);

// Enter (and the keypad's Enter) clicks the focused push button as Space
// does: as the key comes up, once, and only if it went down on that button.
// So a held Enter that closed a box, or that was held as a window took the
// focus, reaches the button as repeats alone and clicks nothing.
class EnterOnRelease
{
public:
    // Takes `message` where it is Enter going down or up on a focused push
    // button (the button is clicked as it comes up); false for any other.
    bool take(const MSG &message);

private:
    HWND m_pressed = nullptr;
};

} // namespace win32

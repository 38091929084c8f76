// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/app/keyboard.h"

namespace win32 {

bool isPushButton(HWND window)
{
    if (window == nullptr)
        return false;
    const LRESULT code = SendMessageW(window, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

bool EnterOnRelease::take(const MSG &message)
{
    if ((message.message != WM_KEYDOWN && message.message != WM_KEYUP) || message.wParam != VK_RETURN)
        return false;
    HWND focus = GetFocus();
    if (!isPushButton(focus)) {
        // Focus on anything but a push button forgets the press, so a later release cannot click.
        m_pressed = nullptr;
        return false;
    }
    if (message.message == WM_KEYDOWN) {
        // Bit 30: the key was down before, a repeat.
        if ((message.lParam & (1L << 30)) == 0)
            m_pressed = focus;
        // Repeats are taken too, but leave the remembered button as it was.
        return true;
    }
    const bool pressedHere = m_pressed == focus;
    // Cleared before the click, which runs its handler before returning, so no old press is
    // remembered meanwhile.
    m_pressed = nullptr;
    if (pressedHere)
        SendMessageW(focus, BM_CLICK, 0, 0);
    return true;
}

} // namespace win32

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/forms/event_loop.h"

#include "win32/forms/form_window.h"

namespace win32 {

// Takes the thread's messages one at a time; the Enter handling, the form's keys and the dialog
// manager may each consume one before it is dispatched.
int EventLoop::run()
{
    while (handleMessage()) {
    }
    return m_exitCode;
}

void EventLoop::runUntil(const bool &finished)
{
    while (!finished && handleMessage()) {
    }
    // GetMessageW has already removed WM_QUIT, so it is posted again to end the outer loop with
    // the same code.
    if (m_ended)
        PostQuitMessage(m_exitCode);
}

bool EventLoop::handleMessage()
{
    MSG message;
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
        m_ended = true;
        m_exitCode = int(message.wParam);
        return false;
    }
    if (m_enter.take(message))
        return true;
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (FormWindow *form = FormWindow::from(root)) {
        // The form goes first, as the dialog manager would itself move the focus on arrow keys.
        if (form->handleKey(message) || IsDialogMessageW(root, &message) != FALSE)
            return true;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

} // namespace win32

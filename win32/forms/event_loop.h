// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The event loop of every window, with the keys a classic form has: Tab and
// Shift+Tab (Windows' dialog manager), Enter on release, the arrow keys on a
// button and the forms' own keys (FormWindow::handleKey).

#include "win32/app/keyboard.h"

#include <windows.h>

namespace win32 {

class EventLoop
{
public:
    // Runs until the program ends (the main window closed): the exit code.
    int run();

    // A nested loop, for a modal window: until `finished`, or the end of the
    // program (which the outer loop then sees too).
    void runUntil(const bool &finished);

private:
    // Takes and handles one message: false at the program's end.
    bool handleMessage();

    EnterOnRelease m_enter;
    bool m_ended = false;
    int m_exitCode = 0;
};

} // namespace win32

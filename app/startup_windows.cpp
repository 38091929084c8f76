// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include <windows.h>

// Constructs the application directly, and maps the show command in the process's startup
// information to a Qt window state.
std::unique_ptr<Application> startApplication(int &argc, char **argv)
{
    return std::make_unique<Application>(argc, argv);
}

Qt::WindowState requestedWindowState()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // wShowWindow holds a meaningful value only when this flag is set.
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0)
        return Qt::WindowNoState;
    switch (startup.wShowWindow) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return Qt::WindowMinimized;
    case SW_SHOWMAXIMIZED:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

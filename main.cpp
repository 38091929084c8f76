// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry point: start-up in a fixed order, then the event loop
// until the main window closes.

#include "app/application.h"
#include "app/command_line.h"
#include "app/title.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/controls.h"

#include <optional>

// What differs by platform: on Windows, the shortcut that started the program
// may ask for its window minimised or maximised; on X11 and Wayland, where a
// window can fail to open (no display, or one Qt cannot draw on), the start
// is watched.
#if defined(_WIN32)
#include <windows.h>

static void startGui(std::optional<TApplication> &application, int &argc, char **argv)
{
    application.emplace(argc, argv);
}

static Qt::WindowState shownAs()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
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
#else
#include "app/display_check.h"

static void startGui(std::optional<TApplication> &application, int &argc, char **argv)
{
    const DisplayCheck displayCheck;
    application.emplace(argc, argv);
    requireDrawableScreen();
}

static Qt::WindowState shownAs()
{
    return Qt::WindowNoState;
}
#endif

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv))
        return *exitCode;

    // The calculation rounds and detects its faults in software, so there is
    // no floating-point control word to load before the first window.
    std::optional<TApplication> started;
    startGui(started, argc, argv);
    TApplication &Application = *started;
    installControlsAccessibility();
    Application.setTitle(applicationTitle());
    Application.CreateForm(Form1); // the first form is the main window
    Application.CreateForm(Form2);
    Application.CreateForm(Form3);
    return Application.Run(shownAs());
}

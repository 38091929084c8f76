// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/display_check.h"

// Builds the application while DisplayCheck holds Qt's messages, then checks the screen's depth,
// which needs the application object to exist.
std::unique_ptr<Application> startApplication(int &argc, char **argv)
{
    const DisplayCheck displayCheck;
    auto application = std::make_unique<Application>(argc, argv);
    requireDrawableScreen();
    return application;
}

Qt::WindowState requestedWindowState()
{
    return Qt::WindowNoState;
}

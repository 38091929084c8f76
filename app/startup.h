// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start of the GUI, where it differs by platform (startup_posix.cpp,
// startup_windows.cpp).

#include "app/application.h"

#include <Qt>

#include <memory>

// Makes the application object. On X11 and Wayland, where a window can fail
// to open (no display, one that does not answer, a Qt platform that does not
// exist, a screen of too few colours), that ends the program with one line
// that names the cause and exit code 1 (app/display_check.h).
std::unique_ptr<Application> startApplication(int &argc, char **argv);

// How the main window is first shown: minimised or maximised where the
// shortcut that started the program asks for it (Windows), else normally.
Qt::WindowState requestedWindowState();

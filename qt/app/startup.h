// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start of the program, before its windows: the command line, then the
// GUI.

#include "qt/app/application.h"

#include <memory>
#include <optional>

// Reads the command line before anything of the GUI starts, so that it works
// without a display (core/program/command_line.h), with Qt's own options
// (-platform, ...) left to Qt, and prints what it asks for. Returns the exit
// code where the program must end now.
std::optional<int> handleCommandLine(int argc, char **argv);

// Makes the application object. Where no window can be opened (no display,
// one that does not answer, a Qt platform that does not exist, a screen of
// too few colours), that ends the program with one line that names the
// cause and program::exitNoWindow (qt/app/display_check.h).
std::unique_ptr<Application> startApplication(int &argc, char **argv);

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// Reads the command line before the GUI starts, so that it works without a
// display. Returns the exit code where the program must end now: 0 after
// printing "--help" or "--version" (with the licence) to standard output; 2
// after printing an error and a hint to standard error, for an option that is
// neither the program's nor Qt's, an argument, or a value missing or given
// where none is taken. Qt's own options (-platform, ...) are left to Qt.
std::optional<int> handleCommandLine(int argc, char *argv[]);

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// Reads the command line before anything of the GUI starts, so that it works
// with no display too. "--help" and "--version" (with the licence) print to
// standard output and end the program with 0; an option or argument that is
// neither the program's nor one of Qt's own (-platform, -style, -reverse,
// ...), or a value missing or given where none is taken, prints an error and
// a hint to standard error and ends it with 2. Returns the exit code when the
// program must end now; Qt's options are left for QApplication.
std::optional<int> handleCommandLine(int argc, char *argv[]);

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace program {

// An option of the toolkit's own that the command line passes on to it
// ("-platform xcb" to Qt), by its name without dashes.
struct ToolkitOption
{
    std::string_view name;
    bool takesValue = false;
};

// What the command line asks for where the program must end at once: its
// exit code and what it prints to standard output and standard error (UTF-8).
struct CommandLineOutcome
{
    int exitCode = 0;
    std::string out;
    std::string error;
};

// Reads the command line (the arguments after the program's name, UTF-8)
// before any window opens, so that it works without a display. Options are
// single-dash or double-dash words ("-help", "--help"), with a value after
// "=" or as the next argument. Returns nullopt where the program goes on to
// its window; else exit code 0 with the usage text for -h/--help or the
// version and licence for -v/--version; or exit code 2 with an error and a
// hint on standard error, for an option that is neither the program's nor the
// toolkit's, an argument, or a value missing or given where none is taken.
// `toolkitOptionsHelp`, where there are toolkit options, is a line of the
// usage text that tells of them.
// Example: {"--frobnicate"} -> {2, "", "tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n"}.
std::optional<CommandLineOutcome> readCommandLine(std::span<const std::string> arguments,
                                                  std::span<const ToolkitOption> toolkitOptions = {},
                                                  std::string_view toolkitOptionsHelp = {});

} // namespace program

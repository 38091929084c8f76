// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program/command_line.h"

#include "core/program/program.h"

#include <algorithm>

namespace program {

namespace {

// Reads the arguments in one pass, splitting each option into its name and whether a value came
// with it, and decides only after the last one. The pass notes requests for help and version and
// the first error of each kind. The checks after it run in a fixed order: errors, help, version,
// else nothing to print. So an error anywhere wins over --help, even a --help typed before it.
constexpr std::string_view Usage = "Время заряда никель-кадмиевых (NiCd) и никель-металл-гидридных (NiMH)\n"
                                   "аккумуляторов: ёмкость (mA*ч) и ток заряда (mA) в окне программы.\n"
                                   "\n"
                                   "  -h, --help     показать эту справку и выйти\n"
                                   "  -v, --version  показать версию и выйти\n";

constexpr std::string_view Licence = "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней.\n"
                                     "Это свободная программа: её можно изменять и распространять.\n"
                                     "Никаких гарантий в пределах, допускаемых законом.\n";

enum class Option { Help, Version, Toolkit, Unknown };

struct Argument
{
    // Both views point into the argument that was split, so an Argument must not outlive that
    // string.
    std::string_view typed; // the option as typed, without its value: "--help" of "--help=1"
    std::string_view name;  // without dashes: "help"
    bool withValue = false; // "=VALUE" given
};

// Cuts at the first "=": "--platform=a=b" gives typed "--platform", name "platform" and withValue
// true. "--platform=" counts as having a value, an empty one.
Argument split(std::string_view argument)
{
    Argument split{argument.substr(0, argument.find('=')), {}, argument.find('=') != std::string_view::npos};
    // With dashes alone before the "=", as in "--=x", the search gives npos; min turns it into the
    // size, so the name is empty where substr would throw.
    split.name = split.typed.substr(std::min(split.typed.find_first_not_of('-'), split.typed.size()));
    return split;
}

// Joins texts into one (appended, as GCC 12 warns wrongly of overlapping
// copies in chains of std::string's operator+).
template <class... Texts> std::string joined(const Texts &...texts)
{
    std::string text;
    (text.append(texts), ...);
    return text;
}

std::string errorOutcomeText(std::string_view message)
{
    return joined(name, std::string_view(": "), message, std::string_view("\nСправка: "), name,
                  std::string_view(" --help\n"));
}

std::string quoted(std::string_view text)
{
    return joined(std::string_view("«"), text, std::string_view("»"));
}

} // namespace

std::optional<CommandLineOutcome> readCommandLine(std::span<const std::string> arguments,
                                                  std::span<const ToolkitOption> toolkitOptions,
                                                  std::string_view toolkitOptionsHelp)
{
    const auto toolkitOption = [&](std::string_view optionName) {
        return std::find_if(toolkitOptions.begin(), toolkitOptions.end(),
                            [&](const ToolkitOption &option) { return option.name == optionName; });
    };

    // The errors in the order they are told: an unknown option first, then a
    // value missing or given where none is taken, then an argument.
    std::string unknown, valueError, extra;
    bool helpAsked = false;
    bool versionAsked = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" and an empty text are too short to be options and count as plain arguments,
        // as does everything after "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            if (extra.empty())
                extra = joined(std::string_view("лишний аргумент "), quoted(argument));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const Argument option = split(argument);
        bool takesValue = false;
        if (option.name == "h" || option.name == "help") {
            helpAsked = true;
        } else if (option.name == "v" || option.name == "version") {
            versionAsked = true;
        } else if (const auto found = toolkitOption(option.name); found != toolkitOptions.end()) {
            takesValue = found->takesValue;
        } else {
            if (unknown.empty())
                unknown = joined(std::string_view("неизвестный параметр "), quoted(option.typed));
            // No value is skipped for an unknown option: in {"--foo", "bar"} "bar" is noted as an
            // extra argument too, but the unknown option is the error told.
            continue;
        }
        // The next argument is taken as the value unread, even where it looks like an option: if
        // "platform" takes a value, {"-platform", "--help"} does not ask for help.
        if (takesValue && !option.withValue) {
            // After the last argument there is nothing to take; the increment below then moves i
            // past the end, where the loop's < still stops it.
            if (i + 1 == arguments.size()) {
                if (valueError.empty())
                    valueError = joined(std::string_view("нет значения после "), quoted(option.typed));
            }
            ++i; // the value
        } else if (!takesValue && option.withValue && valueError.empty()) {
            valueError =
                joined(std::string_view("параметр "), quoted(option.typed), std::string_view(" не принимает значения"));
        }
    }

    for (const std::string &error : {unknown, valueError, extra}) {
        if (!error.empty())
            return CommandLineOutcome{program::exitUsage, {}, errorOutcomeText(error)};
    }
    // Tested before the version, so -h and -v together print the help alone.
    if (helpAsked) {
        std::string usage = joined(std::string_view("Использование: "), name, std::string_view(" [ПАРАМЕТР]\n"), Usage);
        if (!toolkitOptionsHelp.empty())
            usage.append("\n").append(toolkitOptionsHelp).append("\n");
        return CommandLineOutcome{0, usage, {}};
    }
    if (versionAsked) {
        return CommandLineOutcome{0,
                                  joined(name, std::string_view(" "), version, std::string_view("\nCopyright (C) "),
                                         copyright, std::string_view("\n"), Licence),
                                  {}};
    }
    // The toolkit's options were only checked: the arguments are left as they were, for the caller
    // to pass on.
    return std::nullopt;
}

} // namespace program

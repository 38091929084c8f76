// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: what goes on to the window, what prints the usage or
// the version, and the errors, each told alone, in their order.

#include "core/program/command_line.h"
#include "table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// Options of a toolkit's own: two that take a value, one that takes none.
constexpr program::ToolkitOption ToolkitOptions[] = {{"platform", true}, {"display", true}, {"reverse", false}};
constexpr std::string_view ToolkitHelp = "Параметры набора: -platform ИМЯ, -display ДИСПЛЕЙ, -reverse.";

// Where the program goes on to its window.
constexpr int GoesOn = -1;

const std::string Usage = "Использование: tolvik [ПАРАМЕТР]\n"
                          "Время заряда никель-кадмиевых (NiCd) и никель-металл-гидридных (NiMH)\n"
                          "аккумуляторов: ёмкость (mA*ч) и ток заряда (mA) в окне программы.\n"
                          "\n"
                          "  -h, --help     показать эту справку и выйти\n"
                          "  -v, --version  показать версию и выйти\n";

const std::string Version = "tolvik 1.0.0\n"
                            "Copyright (C) 2026 Tolvik team\n"
                            "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней.\n"
                            "Это свободная программа: её можно изменять и распространять.\n"
                            "Никаких гарантий в пределах, допускаемых законом.\n";

// The arguments; whether the toolkit's options and their line of the usage
// are given; the exit code (or GoesOn), standard output and standard error.
struct CommandLineRow
{
    std::string_view name;
    std::vector<std::string> arguments;
    bool toolkit;
    int exitCode;
    std::string out;
    std::string error;
};

const CommandLineRow commandLineRows[] = {
    {"no arguments: the window", {}, true, GoesOn, "", ""},
    {"-- alone: the window", {"--"}, true, GoesOn, "", ""},
    {"toolkit option, its value the next argument", {"-platform", "offscreen"}, true, GoesOn, "", ""},
    {"toolkit option, its value after =", {"--platform=offscreen"}, true, GoesOn, "", ""},
    {"toolkit option, its value like an option", {"-display", "--help"}, true, GoesOn, "", ""},
    {"toolkit option without a value", {"-reverse"}, true, GoesOn, "", ""},

    // The usage, on standard output; the toolkit's line only where given.
    {"-h", {"-h"}, false, 0, Usage, ""},
    {"--help", {"--help"}, false, 0, Usage, ""},
    {"-help", {"-help"}, false, 0, Usage, ""},
    {"--help with the toolkit's line",
     {"--help"},
     true,
     0,
     Usage + "\nПараметры набора: -platform ИМЯ, -display ДИСПЛЕЙ, -reverse.\n",
     ""},

    // The version and the licence, on standard output.
    {"-v", {"-v"}, false, 0, Version, ""},
    {"--version", {"--version"}, true, 0, Version, ""},
    {"-version", {"-version"}, false, 0, Version, ""},

    // Each error: exit code 2, nothing on standard output, the error and
    // the hint on standard error.
    {"unknown option",
     {"--frobnicate"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--frobnicate»\n"
     "Справка: tolvik --help\n"},
    {"unknown single-letter option",
     {"-x"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «-x»\nСправка: tolvik --help\n"},
    {"unknown option named without its value",
     {"--frobnicate=1"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n"},
    {"Cyrillic option named whole",
     {"--помощь"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--помощь»\nСправка: tolvik --help\n"},
    {"no toolkit options: -platform unknown",
     {"-platform", "xcb", "--help"},
     false,
     2,
     "",
     "tolvik: неизвестный параметр «-platform»\nСправка: tolvik --help\n"},
    {"the first of two unknown options",
     {"--first", "--second"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--first»\nСправка: tolvik --help\n"},
    {"an argument", {"1000"}, true, 2, "", "tolvik: лишний аргумент «1000»\nСправка: tolvik --help\n"},
    {"a lone dash is an argument", {"-"}, true, 2, "", "tolvik: лишний аргумент «-»\nСправка: tolvik --help\n"},
    {"an option after -- is an argument",
     {"--", "--help"},
     true,
     2,
     "",
     "tolvik: лишний аргумент «--help»\nСправка: tolvik --help\n"},
    {"the first of two arguments",
     {"1000", "250"},
     true,
     2,
     "",
     "tolvik: лишний аргумент «1000»\nСправка: tolvik --help\n"},
    {"a toolkit option without a value takes no argument",
     {"-reverse", "yes"},
     true,
     2,
     "",
     "tolvik: лишний аргумент «yes»\nСправка: tolvik --help\n"},
    {"a value to --help",
     {"--help=1"},
     true,
     2,
     "",
     "tolvik: параметр «--help» не принимает значения\nСправка: tolvik --help\n"},
    {"an empty value to -v",
     {"-v="},
     true,
     2,
     "",
     "tolvik: параметр «-v» не принимает значения\nСправка: tolvik --help\n"},
    {"a value to a toolkit option without a value",
     {"-reverse=yes"},
     true,
     2,
     "",
     "tolvik: параметр «-reverse» не принимает значения\nСправка: tolvik --help\n"},
    {"a toolkit option's value missing at the end",
     {"-platform"},
     true,
     2,
     "",
     "tolvik: нет значения после «-platform»\nСправка: tolvik --help\n"},
    {"a double-dash toolkit option's value missing",
     {"-reverse", "--display"},
     true,
     2,
     "",
     "tolvik: нет значения после «--display»\nСправка: tolvik --help\n"},

    // The order of the errors: an unknown option, then a value, then an
    // argument, wherever each stands; and an error before the usage or the
    // version.
    {"an unknown option before an argument given earlier",
     {"1000", "--frobnicate"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n"},
    {"an unknown option before a value error given earlier",
     {"--help=1", "--frobnicate"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n"},
    {"an unknown option before a missing value",
     {"--frobnicate", "-platform"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n"},
    {"a value error before an argument given earlier",
     {"1000", "--version=2"},
     true,
     2,
     "",
     "tolvik: параметр «--version» не принимает значения\nСправка: tolvik --help\n"},
    {"an error, not the usage",
     {"--help", "1000"},
     true,
     2,
     "",
     "tolvik: лишний аргумент «1000»\nСправка: tolvik --help\n"},
    {"an error, not the version",
     {"--version", "--frobnicate"},
     true,
     2,
     "",
     "tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n"},
};

class ReadCommandLine : public ::testing::TestWithParam<CommandLineRow>
{
};

TEST_P(ReadCommandLine, goesOnOrExits)
{
    const CommandLineRow &row = GetParam();
    const auto outcome = row.toolkit ? program::readCommandLine(row.arguments, ToolkitOptions, ToolkitHelp)
                                     : program::readCommandLine(row.arguments);
    ASSERT_EQ(outcome.has_value(), row.exitCode != GoesOn);
    if (!outcome)
        return;
    EXPECT_EQ(outcome->exitCode, row.exitCode);
    EXPECT_EQ(outcome->out, row.out);
    EXPECT_EQ(outcome->error, row.error);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, ReadCommandLine, ::testing::ValuesIn(commandLineRows), table::RowName());

} // namespace

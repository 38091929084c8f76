// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: what goes on to the window, what prints the usage or
// the version, and the errors, each told alone, in their order.

#include "core/program/command_line.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// Options of a toolkit's own: two that take a value, one that takes none.
constexpr program::ToolkitOption ToolkitOptions[] = {{"platform", true}, {"display", true}, {"reverse", false}};
constexpr std::string_view ToolkitHelp = "Параметры набора: -platform ИМЯ, -display ДИСПЛЕЙ, -reverse.";

// Where the program goes on to its window.
constexpr int GoesOn = -1;

const QByteArray Usage = "Использование: tolvik [ПАРАМЕТР]\n"
                         "Время заряда никель-кадмиевых (NiCd) и никель-металл-гидридных (NiMH)\n"
                         "аккумуляторов: ёмкость (mA*ч) и ток заряда (mA) в окне программы.\n"
                         "\n"
                         "  -h, --help     показать эту справку и выйти\n"
                         "  -v, --version  показать версию и выйти\n";

const QByteArray Version = "tolvik 1.0.0\n"
                           "Copyright (C) 2026 Tolvik team\n"
                           "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней.\n"
                           "Это свободная программа: её можно изменять и распространять.\n"
                           "Никаких гарантий в пределах, допускаемых законом.\n";

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readCommandLine_data();
    void readCommandLine();
};

void TestCommandLine::readCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Whether the toolkit's options and their line of the usage are given.
    QTest::addColumn<bool>("toolkit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("error");

    QTest::newRow("no arguments: the window") << QStringList() << true << GoesOn << QByteArray() << QByteArray();
    QTest::newRow("-- alone: the window") << QStringList{"--"} << true << GoesOn << QByteArray() << QByteArray();
    QTest::newRow("toolkit option, its value the next argument")
        << QStringList{"-platform", "offscreen"} << true << GoesOn << QByteArray() << QByteArray();
    QTest::newRow("toolkit option, its value after =")
        << QStringList{"--platform=offscreen"} << true << GoesOn << QByteArray() << QByteArray();
    QTest::newRow("toolkit option, its value like an option")
        << QStringList{"-display", "--help"} << true << GoesOn << QByteArray() << QByteArray();
    QTest::newRow("toolkit option without a value")
        << QStringList{"-reverse"} << true << GoesOn << QByteArray() << QByteArray();

    // The usage, on standard output; the toolkit's line only where given.
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << Usage << QByteArray();
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << Usage << QByteArray();
    QTest::newRow("-help") << QStringList{"-help"} << false << 0 << Usage << QByteArray();
    QTest::newRow("--help with the toolkit's line")
        << QStringList{"--help"} << true << 0
        << Usage + "\nПараметры набора: -platform ИМЯ, -display ДИСПЛЕЙ, -reverse.\n"
        << QByteArray();

    // The version and the licence, on standard output.
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << Version << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << true << 0 << Version << QByteArray();
    QTest::newRow("-version") << QStringList{"-version"} << false << 0 << Version << QByteArray();

    // Each error: exit code 2, nothing on standard output, the error and
    // the hint on standard error.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << 2 << QByteArray()
                                    << QByteArray("tolvik: неизвестный параметр «--frobnicate»\n"
                                                  "Справка: tolvik --help\n");
    QTest::newRow("unknown single-letter option")
        << QStringList{"-x"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «-x»\nСправка: tolvik --help\n");
    QTest::newRow("unknown option named without its value")
        << QStringList{"--frobnicate=1"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n");
    QTest::newRow("Cyrillic option named whole")
        << QStringList{"--помощь"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «--помощь»\nСправка: tolvik --help\n");
    QTest::newRow("no toolkit options: -platform unknown")
        << QStringList{"-platform", "xcb", "--help"} << false << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «-platform»\nСправка: tolvik --help\n");
    QTest::newRow("the first of two unknown options")
        << QStringList{"--first", "--second"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «--first»\nСправка: tolvik --help\n");
    QTest::newRow("an argument") << QStringList{"1000"} << true << 2 << QByteArray()
                                 << QByteArray("tolvik: лишний аргумент «1000»\nСправка: tolvik --help\n");
    QTest::newRow("a lone dash is an argument") << QStringList{"-"} << true << 2 << QByteArray()
                                                << QByteArray("tolvik: лишний аргумент «-»\nСправка: tolvik --help\n");
    QTest::newRow("an option after -- is an argument")
        << QStringList{"--", "--help"} << true << 2 << QByteArray()
        << QByteArray("tolvik: лишний аргумент «--help»\nСправка: tolvik --help\n");
    QTest::newRow("the first of two arguments")
        << QStringList{"1000", "250"} << true << 2 << QByteArray()
        << QByteArray("tolvik: лишний аргумент «1000»\nСправка: tolvik --help\n");
    QTest::newRow("a toolkit option without a value takes no argument")
        << QStringList{"-reverse", "yes"} << true << 2 << QByteArray()
        << QByteArray("tolvik: лишний аргумент «yes»\nСправка: tolvik --help\n");
    QTest::newRow("a value to --help")
        << QStringList{"--help=1"} << true << 2 << QByteArray()
        << QByteArray("tolvik: параметр «--help» не принимает значения\nСправка: tolvik --help\n");
    QTest::newRow("an empty value to -v")
        << QStringList{"-v="} << true << 2 << QByteArray()
        << QByteArray("tolvik: параметр «-v» не принимает значения\nСправка: tolvik --help\n");
    QTest::newRow("a value to a toolkit option without a value")
        << QStringList{"-reverse=yes"} << true << 2 << QByteArray()
        << QByteArray("tolvik: параметр «-reverse» не принимает значения\nСправка: tolvik --help\n");
    QTest::newRow("a toolkit option's value missing at the end")
        << QStringList{"-platform"} << true << 2 << QByteArray()
        << QByteArray("tolvik: нет значения после «-platform»\nСправка: tolvik --help\n");
    QTest::newRow("a double-dash toolkit option's value missing")
        << QStringList{"-reverse", "--display"} << true << 2 << QByteArray()
        << QByteArray("tolvik: нет значения после «--display»\nСправка: tolvik --help\n");

    // The order of the errors: an unknown option, then a value, then an
    // argument, wherever each stands; and an error before the usage or the
    // version.
    QTest::newRow("an unknown option before an argument given earlier")
        << QStringList{"1000", "--frobnicate"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n");
    QTest::newRow("an unknown option before a value error given earlier")
        << QStringList{"--help=1", "--frobnicate"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n");
    QTest::newRow("an unknown option before a missing value")
        << QStringList{"--frobnicate", "-platform"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n");
    QTest::newRow("a value error before an argument given earlier")
        << QStringList{"1000", "--version=2"} << true << 2 << QByteArray()
        << QByteArray("tolvik: параметр «--version» не принимает значения\nСправка: tolvik --help\n");
    QTest::newRow("an error, not the usage") << QStringList{"--help", "1000"} << true << 2 << QByteArray()
                                             << QByteArray("tolvik: лишний аргумент «1000»\nСправка: tolvik --help\n");
    QTest::newRow("an error, not the version")
        << QStringList{"--version", "--frobnicate"} << true << 2 << QByteArray()
        << QByteArray("tolvik: неизвестный параметр «--frobnicate»\nСправка: tolvik --help\n");
}

void TestCommandLine::readCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, toolkit);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, error);

    std::vector<std::string> utf8;
    for (const QString &argument : arguments)
        utf8.push_back(argument.toStdString());
    const auto outcome =
        toolkit ? program::readCommandLine(utf8, ToolkitOptions, ToolkitHelp) : program::readCommandLine(utf8);
    QCOMPARE(outcome.has_value(), exitCode != GoesOn);
    if (!outcome)
        return;
    QCOMPARE(outcome->exitCode, exitCode);
    QCOMPARE(QByteArray::fromStdString(outcome->out), out);
    QCOMPARE(QByteArray::fromStdString(outcome->error), error);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"

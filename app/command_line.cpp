// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "app/console.h"
#include "app/program_info.h"

#include <QCommandLineParser>
#include <QStringList>

namespace {

const char *const Usage = "Использование: %1 [ПАРАМЕТР]\n"
                          "Время заряда никель-кадмиевых (NiCd) и никель-металл-гидридных (NiMH)\n"
                          "аккумуляторов: ёмкость (mA*ч) и ток заряда (mA) в окне программы.\n"
                          "\n"
                          "  -h, --help     показать эту справку и выйти\n"
                          "  -v, --version  показать версию и выйти\n"
                          "\n"
                          "Принимаются и параметры Qt: -platform, -style, -reverse и другие.\n";

const char *const Licence = "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней.\n"
                            "Это свободная программа: её можно изменять и распространять.\n"
                            "Никаких гарантий в пределах, допускаемых законом.\n";

// The options QGuiApplication, QApplication and Qt's platform plugins take
// from the command line, with a value or without.
const char *const QtOptionsWithValue[] = {
    "platform",   "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry", "geometry", "qwindowicon",
    "icon",       "qwindowtitle",       "title",         "session",    "display",         "name",     "style",
    "stylesheet", "qmljsdebugger",      "dialogs",       "fontengine", "visual"};
const char *const QtOptionsWithoutValue[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// An option as typed, without its value: "--help" of "--help=1".
QString optionAsTyped(const QString &argument)
{
    return argument.section(u'=', 0, 0);
}

// An option's name: without its dashes and its value.
QString optionName(const QString &argument)
{
    QString name = optionAsTyped(argument);
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    return name;
}

// The option `name` as the user typed it, with its dashes.
QString asTyped(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(u'-') && optionName(argument) == name)
            return optionAsTyped(argument);
    }
    return name;
}

bool takesValue(const QString &name)
{
    for (const char *option : QtOptionsWithValue) {
        if (name == QLatin1String(option))
            return true;
    }
    return false;
}

// What is wrong with an option's value, where the parser found something
// wrong that is not an unknown option: a value missing after the last
// argument, or a value given to an option that takes none. Null otherwise.
QString valueError(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(u'-'))
            continue;
        const bool withValue = argument.contains(u'=');
        if (takesValue(optionName(argument))) {
            if (!withValue) {
                if (i + 1 == arguments.size())
                    return QStringLiteral("нет значения после «%1»").arg(optionAsTyped(argument));
                ++i; // the value
            }
        } else if (withValue) {
            return QStringLiteral("параметр «%1» не принимает значения").arg(optionAsTyped(argument));
        }
    }
    return {};
}

} // namespace

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"), so ours are too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtOptionsWithoutValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QString error;
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            error = QStringLiteral("неизвестный параметр «%1»")
                        .arg(asTyped(arguments, parser.unknownOptionNames().constFirst()));
        else if (error = valueError(arguments); error.isNull())
            error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().constFirst());
    if (!error.isEmpty()) {
        writeErrorLine(error);
        writeError(QStringLiteral("Справка: %1 --help\n").arg(program::name()));
        return 2;
    }
    if (parser.isSet(help)) {
        writeOut(QString::fromUtf8(Usage).arg(program::name()));
        return 0;
    }
    if (parser.isSet(version)) {
        writeOut(
            QStringLiteral("%1 %2\nCopyright (C) %3\n").arg(program::name(), program::version(), program::copyright()) +
            QString::fromUtf8(Licence));
        return 0;
    }
    return std::nullopt;
}

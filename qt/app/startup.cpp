// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/app/startup.h"

#include "core/program/command_line.h"
#include "qt/app/console.h"
#include "qt/app/display_check.h"

#include <string>
#include <vector>

namespace {

// The options QGuiApplication, QApplication and Qt's platform plugins take
// from the command line, with a value or without.
constexpr program::ToolkitOption QtOptions[] = {{"platform", true},
                                                {"platformpluginpath", true},
                                                {"platformtheme", true},
                                                {"plugin", true},
                                                {"qwindowgeometry", true},
                                                {"geometry", true},
                                                {"qwindowicon", true},
                                                {"icon", true},
                                                {"qwindowtitle", true},
                                                {"title", true},
                                                {"session", true},
                                                {"display", true},
                                                {"name", true},
                                                {"style", true},
                                                {"stylesheet", true},
                                                {"qmljsdebugger", true},
                                                {"dialogs", true},
                                                {"fontengine", true},
                                                {"visual", true},
                                                {"reverse", false},
                                                {"widgetcount", false},
                                                {"nograb", false},
                                                {"dograb", false},
                                                {"sync", false},
                                                {"testability", false}};

} // namespace

// Uses only string conversions and stdio, so it needs no application object. An exit code of 0
// still means that the program ends; only an empty result lets the start go on.
std::optional<int> handleCommandLine(int argc, char **argv)
{
    std::vector<std::string> arguments;
    // Skips the program's own name, and turns the locale's encoding into UTF-8, which
    // toStdString() gives.
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    // The table tells which of Qt's options take a value: -platform does, -reverse does not. Only
    // copies are read here, so argv still holds Qt's options when the application object is made.
    const auto outcome = program::readCommandLine(arguments, QtOptions,
                                                  "Принимаются и параметры Qt: -platform, -style, -reverse и другие.");
    if (!outcome)
        return std::nullopt;
    writeOut(QString::fromStdString(outcome->out));
    writeError(QString::fromStdString(outcome->error));
    return outcome->exitCode;
}

std::unique_ptr<Application> startApplication(int &argc, char **argv)
{
    // Must come before the application object, whose constructor is where Qt gives up without a
    // display. It lives until the function returns; then the earlier message handler is back and
    // the held messages are passed on.
    const DisplayCheck displayCheck;
    // QApplication keeps referring to argc and argv, so the caller's variables must outlive the
    // object returned.
    auto application = std::make_unique<Application>(argc, argv);
    // Needs the application object, as there is no screen to ask about before it. Where the depth
    // is too low, the process ends in this call without running destructors, so the messages held
    // by displayCheck are not printed and the one line stands alone.
    requireDrawableScreen();
    return application;
}

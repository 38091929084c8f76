// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry point: the command line, then start-up in a fixed order
// and the event loop until the main window closes.

#include "qt/accessibility/accessibility.h"
#include "qt/app/startup.h"
#include "qt/forms/about_dialog.h"
#include "qt/forms/main_window.h"
#include "qt/forms/reference_dialog.h"

#include <optional>

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv))
        return *exitCode;

    const std::unique_ptr<Application> application = startApplication(argc, argv);
    installControlsAccessibility();
    auto [mainWindow, about, reference] = application->createWindows<MainWindow, AboutDialog, ReferenceDialog>();
    QObject::connect(&mainWindow, &MainWindow::aboutRequested, &about, &QDialog::exec);
    QObject::connect(&mainWindow, &MainWindow::referenceRequested, &reference, &QDialog::exec);
    mainWindow.show();
    return Application::exec();
}

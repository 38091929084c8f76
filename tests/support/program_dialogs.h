// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's two dialogs, opened by a main window's links as main()
// connects them, for the length of one test.

#include "qt/forms/about_dialog.h"
#include "qt/forms/main_window.h"
#include "qt/forms/reference_dialog.h"

#include <QObject>

struct ProgramDialogs
{
    AboutDialog about;
    ReferenceDialog reference;

    explicit ProgramDialogs(MainWindow &window)
    {
        QObject::connect(&window, &MainWindow::aboutRequested, &about, &QDialog::exec);
        QObject::connect(&window, &MainWindow::referenceRequested, &reference, &QDialog::exec);
    }
};

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the start-up benchmark: the main window's own form
// (the same .ui: geometry, texts, fonts, colours, cursors), built on Qt's plain
// widgets, shown by a plain QApplication, with nothing of the program's own.

#include "core/program/program.h"
#include "ui_main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    Ui::MainWindow form;
    form.setupUi(&window);
    window.setWindowTitle(QString::fromUtf8(program::title));
    window.setFixedSize(window.size());
    window.move(window.property("Left").toInt(), window.property("Top").toInt());
    window.show();
    return application.exec();
}

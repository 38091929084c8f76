// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/app/application.h"

#include "core/forms/main_form.h"
#include "core/program/program.h"
#include "qt/app/interface_setup.h"

#include <QWidget>

#include <exception>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(program::name));
    // Wayland compositors match the window to its desktop entry, and so to
    // its icon, by this id.
    setDesktopFileName(QString::fromUtf8(program::appId));
    // The interface is Russian whatever the locale, Qt's own texts too.
    if (loadRussianQtTexts(m_qtTexts))
        installTranslator(&m_qtTexts);
    useFormsFont();
}

Application::~Application()
{
    while (!m_windows.empty())
        m_windows.pop_back();
}

void Application::reportCurrentException()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return; // called outside a catch block: nothing to report
    if (Application *application = instance())
        application->showFailure(QString::fromStdString(forms::failureMessage(current)));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

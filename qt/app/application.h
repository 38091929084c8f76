// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application object: the interface set up for the whole run, the
// program's windows owned, and failures that escape an event handler shown
// in the failure box.

#include "qt/app/failure_box.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class Application : public QApplication
{
    Q_OBJECT

public:
    // Names the application, and sets up Qt's Russian texts and the forms' font.
    Application(int &argc, char **argv);
    ~Application() override;

    // The application object, or null where there is none of this class.
    static Application *instance() { return qobject_cast<Application *>(QCoreApplication::instance()); }

    // Creates the windows, hidden, in the order given, and owns them to the
    // end, when they are destroyed in the reverse order. The first is the
    // main window.
    template <class... Windows> std::tuple<Windows &...> createWindows()
    {
        // A braced list runs its elements in order.
        return std::tuple<Windows &...>{createWindow<Windows>()...};
    }

    // Tells the user of a failure (FailureBox::show); returns once the box is closed.
    void showFailure(const QString &message) { m_failureBox.show(message); }

    // Reports the exception being handled (call from a catch block).
    static void reportCurrentException();

    // A last safety net: an exception that escapes one of our event handlers
    // through Qt's code is reported, and the event counts as unhandled.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    template <class Window> Window &createWindow()
    {
        auto window = std::make_unique<Window>();
        Window &created = *window;
        m_windows.push_back(std::move(window));
        return created;
    }

    QTranslator m_qtTexts;
    FailureBox m_failureBox;
    std::vector<std::unique_ptr<QWidget>> m_windows;
};

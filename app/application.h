// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application object: the windows it owns for the whole run, and the
// reporting of failures that escape an event handler, in a message box
// captioned with the application title.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTranslator>

#include <memory>
#include <tuple>
#include <vector>

class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    // The application object, or null where there is none of this class.
    static Application *instance() { return qobject_cast<Application *>(QCoreApplication::instance()); }

    // Creates the program's windows, hidden, one after the other in the order
    // given, and owns them until the application ends, when they are
    // destroyed in the reverse order. The first is the main window.
    template <class... Windows> std::tuple<Windows &...> createWindows()
    {
        // A braced list runs its elements in order.
        return std::tuple<Windows &...>{createWindow<Windows>()...};
    }

    // Shows `message` in a critical message box captioned with the title and
    // returns when the user closes it; adds a final "." unless the message
    // already ends in a character up to ".". Mouse and keyboard grabs and
    // popups are cancelled first, activation and focus restored after. The
    // box is made once and shown again for every failure, so that failures
    // cost no memory that stays (each new box left its button's icon and
    // pixmap-cache entries behind).
    void showFailure(QString message);

    // Reports the exception being handled (call from a catch block).
    static void reportCurrentException();

    // A last safety net: an exception thrown from an event handler of ours
    // that Qt's code let through is reported, and the event counts as unhandled.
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
    std::unique_ptr<QMessageBox> m_failureBox;
    std::vector<std::unique_ptr<QWidget>> m_windows;
};

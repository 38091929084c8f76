// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application object: the title, the windows it owns for the whole run,
// and the reporting of failures that escape an event handler.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // The application object, or null where there is none of this class.
    static TApplication *instance() { return qobject_cast<TApplication *>(QCoreApplication::instance()); }

    // The application title: the caption of every message box it shows (the
    // main window's form carries the same caption).
    void setTitle(const QString &title) { m_title = title; }

    // Creates a form, hidden, into `form`, and owns it until the application
    // ends, when it is destroyed and `form` reset. The first form created is
    // the main window.
    template <class Form> void CreateForm(Form *&form)
    {
        auto created = std::make_unique<Form>();
        form = created.get();
        m_forms.push_back({std::move(created), [&form] { form = nullptr; }});
    }

    // Shows the main window (minimised or maximised where `shownAs` says so)
    // and runs the event loop until it closes.
    int Run(Qt::WindowState shownAs = Qt::WindowNoState);

    // Shows `message` in a critical message box captioned with the title and
    // returns when the user closes it; adds a final "." unless the message
    // already ends in a character up to ".". Mouse and keyboard grabs and
    // popups are cancelled first, activation and focus restored after. The
    // box is made once and shown again for every failure, so that failures
    // cost no memory that stays (each new box left its button's icon and
    // pixmap-cache entries behind).
    void ShowException(QString message);

    // Reports the exception being handled (call from a catch block).
    static void reportCurrentException();

    // A last safety net: an exception thrown from an event handler of ours
    // that Qt's code let through is reported, and the event counts as unhandled.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    struct OwnedForm
    {
        std::unique_ptr<QWidget> widget;
        std::function<void()> forget;
    };

    QTranslator m_qtTexts;
    QString m_title;
    std::unique_ptr<QMessageBox> m_failureBox;
    std::vector<OwnedForm> m_forms;
};

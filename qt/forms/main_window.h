// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: a keystroke in the capacity or the current runs
// recalculate -> the shared core's recalculation (forms::recalculate) -> the
// result into chargeTimeEdit, told to a screen reader once the typing pauses,
// or a fault's text into the application object's failure box. The two links
// (and F1, Shift+F1) ask for the dialogs, which whoever made the window
// connects; "Выход" closes it.

#include <QWidget>

#include <memory>
#include <vector>

class Announcement;
class QLineEdit;

namespace Ui {
class MainWindow;
}

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

Q_SIGNALS:
    // Emitted by the About link (or Shift+F1); the dialog connected to it is
    // shown modally, and the emission returns once it has closed.
    void aboutRequested();
    // The same for the reference notes' link (or F1).
    void referenceRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectControls();

    // The charge time from both fields into chargeTimeEdit, told to a screen
    // reader once the typing pauses; or the failure box, the result left as
    // it was.
    void recalculate();
    void showAbout();
    void showReference();

    std::unique_ptr<Ui::MainWindow> ui;
    Announcement *m_resultAnnouncement;
    // The input fields, in the order of forms::inputFields.
    std::vector<QLineEdit *> m_inputFields;
};

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window. Every user edit of capacityEdit or currentEdit runs
// recalculate: the calculation core turns both texts into the charge time,
// written into chargeTimeEdit (and, once the typing pauses, told to a screen
// reader); or it throws an arithmetic fault, which leaves chargeTimeEdit as
// it was and is reported by the application object. The two links (and F1,
// Shift+F1) ask for the dialogs: whoever made the window connects
// aboutRequested and referenceRequested to the dialogs it is to open.

#include <QWidget>

#include <memory>

class Announcement;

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

    void recalculate();
    void showAbout();
    void showReference();

    std::unique_ptr<Ui::MainWindow> ui;
    Announcement *m_resultAnnouncement;
};

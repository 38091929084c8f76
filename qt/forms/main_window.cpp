// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/main_window.h"

#include "core/forms/focus.h"
#include "core/forms/layouts.h"
#include "core/forms/main_form.h"
#include "core/program/program.h"
#include "qt/app/guarded.h"
#include "qt/controls/announcement.h"
#include "qt/controls/program_icon.h"
#include "qt/forms/form_setup.h"
#include "ui_main_window.h"

#include <variant>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainWindow>()), m_resultAnnouncement(new Announcement(this))
{
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(program::title));
    setWindowIcon(programIcon());
    nameBuddiesAfterLabels(*this);
    moveFocusWithArrowKeysFromButtons(*this, forms::mainWindow);
    setFormBorder(*this, FormBorder::FixedWindow);
    placeForm(*this);
    for (const forms::MainWindowControl field : forms::inputFields)
        m_inputFields.push_back(&childNamed<QLineEdit>(*this, forms::mainWindow.control(field).name));
    connectControls();
    if (const auto first = forms::initialFocus(forms::mainWindow))
        childNamed<QWidget>(*this, forms::mainWindow.control(*first).name).setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showFocusFrame(*this);
}

void MainWindow::connectControls()
{
    // textEdited: every edit by the user, never a programmatic setText.
    for (QLineEdit *field : m_inputFields)
        connect(field, &QLineEdit::textEdited, this, guarded(this, &MainWindow::recalculate));
    // The actions, by their keys (Shift+F1 and F1) from wherever the focus is, or by their links.
    connect(ui->aboutAction, &QAction::triggered, this, guarded(this, &MainWindow::showAbout));
    connect(ui->referenceAction, &QAction::triggered, this, guarded(this, &MainWindow::showReference));
    // Each link does the action the form pairs it with, and tells assistive technology its key.
    for (const forms::Control &control : forms::mainWindow.controls) {
        if (control.action) {
            auto &link = childNamed<LinkLabel>(*this, control.name);
            auto &action = childNamed<QAction>(*this, forms::mainWindow.actions[*control.action].name);
            connect(&link, &LinkLabel::clicked, &action, &QAction::trigger);
            link.setShortcut(action.shortcut());
        }
    }
    connect(ui->exitButton, &QPushButton::clicked, this, guarded(this, &MainWindow::close));
}

void MainWindow::recalculate()
{
    forms::InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_inputFields[i]->text().toStdString();
    const auto outcome = forms::recalculate(texts);
    if (const auto *failure = std::get_if<forms::FailureText>(&outcome)) {
        Application::instance()->showFailure(QString::fromStdString(failure->text));
        return;
    }
    ui->chargeTimeEdit->setText(QString::fromStdString(std::get<forms::ResultText>(outcome).text));
    // The result is not where the focus is: a screen reader is told it.
    m_resultAnnouncement->announce(QString::fromStdString(
        forms::announcement(ui->chargeTimeLabel->text().toStdString(), ui->chargeTimeEdit->text().toStdString())));
}

void MainWindow::showAbout()
{
    Q_EMIT aboutRequested();
}

void MainWindow::showReference()
{
    Q_EMIT referenceRequested();
}

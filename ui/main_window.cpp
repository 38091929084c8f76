// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "app/guarded.h"
#include "app/program_info.h"
#include "calc/charge_time.h"
#include "ui/announcement.h"
#include "ui/form_setup.h"
#include "ui/program_icon.h"
#include "ui_main_window.h"

// Ties the form's fields, links, shortcuts and button to the window's methods and shows the
// computed charge time. The constructor fills the form first, since the later steps work on its
// widgets; from then on control arrives through the connections. An edit in either field reads
// both, writes the result and announces it, while the links and their actions only emit a request
// signal.
MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainWindow>()), m_resultAnnouncement(new Announcement(this))
{
    ui->setupUi(this);
    setWindowTitle(program::title());
    setWindowIcon(programIcon());
    nameBuddiesAfterLabels(*this);
    setFormBorder(*this, FormBorder::FixedWindow);
    placeForm(*this);
    connectControls();
}

// Defaulted here, where Ui::MainWindow is a complete type, as unique_ptr needs in order to delete
// it.
MainWindow::~MainWindow() = default;

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showFocusFrame(*this);
}

void MainWindow::connectControls()
{
    // textEdited: every edit by the user, never a programmatic setText.
    connect(ui->capacityEdit, &QLineEdit::textEdited, this, guarded(this, &MainWindow::recalculate));
    connect(ui->currentEdit, &QLineEdit::textEdited, this, guarded(this, &MainWindow::recalculate));
    connect(ui->aboutLink, &LinkLabel::clicked, this, guarded(this, &MainWindow::showAbout));
    connect(ui->referenceLink, &LinkLabel::clicked, this, guarded(this, &MainWindow::showReference));
    // The links' keys (Shift+F1 and F1), from wherever the focus is.
    connect(ui->aboutAction, &QAction::triggered, this, guarded(this, &MainWindow::showAbout));
    connect(ui->referenceAction, &QAction::triggered, this, guarded(this, &MainWindow::showReference));
    connect(ui->exitButton, &QPushButton::clicked, this, guarded(this, &MainWindow::close));
}

void MainWindow::recalculate()
{
    // The string views passed below point into these two arrays and own nothing, so both must
    // outlive the call. An empty field gives a view of length 0.
    const QByteArray capacity = ui->capacityEdit->text().toUtf8();
    const QByteArray current = ui->currentEdit->text().toUtf8();
    const std::string result =
        calc::chargeTimeText(std::string_view(capacity.constData(), static_cast<std::size_t>(capacity.size())),
                             std::string_view(current.constData(), static_cast<std::size_t>(current.size())));
    ui->chargeTimeEdit->setText(QString::fromStdString(result));
    // The result is not where the focus is: a screen reader is told it.
    m_resultAnnouncement->announce(ui->chargeTimeLabel->text() + u' ' + ui->chargeTimeEdit->text().trimmed());
}

void MainWindow::showAbout()
{
    Q_EMIT aboutRequested();
}

void MainWindow::showReference()
{
    Q_EMIT referenceRequested();
}

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "app/guarded.h"
#include "app/title.h"
#include "calc/charge_time.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/program_icon.h"
#include "ui_Unit1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), m_resultAnnouncement(new TAnnouncement(this))
{
    ui->setupUi(this);
    setWindowTitle(applicationTitle());
    setWindowIcon(programIcon());
    nameBuddiesAfterLabels(*this);
    setFormBorder(*this, FormBorder::Single);
    placeForm(*this);
    bindEvents();
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showFocusFrame(*this);
}

void TForm1::bindEvents()
{
    // textEdited: every edit by the user, never a programmatic setText.
    connect(ui->Edit1, &QLineEdit::textEdited, this, guarded(this, &TForm1::Edit1Change));
    connect(ui->Edit2, &QLineEdit::textEdited, this, guarded(this, &TForm1::Edit1Change));
    connect(ui->Edit1, &TEdit::clicked, this, guarded(this, &TForm1::Edit1Click));
    connect(ui->Edit2, &TEdit::clicked, this, guarded(this, &TForm1::Edit2Click));
    connect(ui->Label4, &TLabel::clicked, this, guarded(this, &TForm1::Label4Click));
    connect(ui->Label5, &TLabel::clicked, this, guarded(this, &TForm1::Label5Click));
    // The links' keys (F1 and Shift+F1), from wherever the focus is.
    connect(ui->Action1, &QAction::triggered, this, guarded(this, &TForm1::Label4Click));
    connect(ui->Action2, &QAction::triggered, this, guarded(this, &TForm1::Label5Click));
    connect(ui->Button1, &QPushButton::clicked, this, guarded(this, &TForm1::Button1Click));
}

void TForm1::Edit1Change()
{
    const QByteArray capacity = ui->Edit1->text().toUtf8();
    const QByteArray current = ui->Edit2->text().toUtf8();
    const std::string result =
        calc::chargeTimeText(std::string_view(capacity.constData(), static_cast<std::size_t>(capacity.size())),
                             std::string_view(current.constData(), static_cast<std::size_t>(current.size())));
    ui->Edit3->setText(QString::fromStdString(result));
    // The result is not where the focus is: a screen reader is told it.
    m_resultAnnouncement->announce(ui->Label3->text() + u' ' + ui->Edit3->text().trimmed());
}

void TForm1::Edit1Click()
{
    ui->Edit1->selectAll();
}

void TForm1::Edit2Click()
{
    ui->Edit2->selectAll();
}

// The dialogs are the application's (created at start-up); a main window made
// on its own has none to show, and its links do nothing.
void TForm1::Label4Click()
{
    if (Form2 != nullptr)
        Form2->exec();
}

void TForm1::Label5Click()
{
    if (Form3 != nullptr)
        Form3->exec();
}

void TForm1::Button1Click()
{
    close();
}

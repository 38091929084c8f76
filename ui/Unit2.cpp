// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit2.h"

#include "app/guarded.h"
#include "ui/program_icon.h"
#include "ui_Unit2.h"

#include <QClipboard>
#include <QGuiApplication>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TDialog(parent), ui(std::make_unique<Ui::TForm2>()) {}

TForm2::~TForm2() = default;

// Built on the first showing (TDialog).
void TForm2::buildForm()
{
    ui->setupUi(this);
    // The 32 px drawing; on a screen of a higher scale, the sharp rendering of
    // the vector drawing at that many pixels instead of the 32 px one enlarged.
    ui->Image1->setPixmap(programIcon().pixmap(ui->Image1->size(), devicePixelRatioF()));
    setFormBorder(*this, FormBorder::Dialog);
    placeForm(*this);
    bindEvents();
}

void TForm2::bindEvents()
{
    connect(ui->Button1, &QPushButton::clicked, this, guarded(this, &TForm2::Button1Click));
    connect(ui->Label1, &TLabel::clicked, this, guarded(this, &TForm2::Label1Click));
}

void TForm2::Button1Click()
{
    close();
}

// The page does not exist yet, so nothing is opened: the address goes to the
// clipboard, to be pasted where the user likes.
void TForm2::Label1Click()
{
    QGuiApplication::clipboard()->setText(ui->Label1->text());
}

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/about_dialog.h"

#include "core/forms/layouts.h"
#include "qt/app/guarded.h"
#include "qt/controls/program_icon.h"
#include "qt/forms/form_setup.h"
#include "ui_about_dialog.h"

#include <QClipboard>
#include <QGuiApplication>

AboutDialog::AboutDialog(QWidget *parent) : FormDialog(parent), ui(std::make_unique<Ui::AboutDialog>()) {}

AboutDialog::~AboutDialog() = default;

// Built on the first showing (FormDialog).
void AboutDialog::buildForm()
{
    ui->setupUi(this);
    // A screen reader reads what the dialog says as it opens: its lines,
    // static text (PlainTextView), as it reads a dialog's labels, then its
    // description, the address, which is a link and never takes the focus.
    // (The lines in the description too would be read twice.)
    setAccessibleDescription(ui->addressLink->text());
    // The 32 px drawing; on a screen of a higher scale, the sharp rendering of
    // the vector drawing at that many pixels instead of the 32 px one enlarged.
    ui->iconImage->setPixmap(programIcon().pixmap(ui->iconImage->size(), devicePixelRatioF()));
    moveFocusWithArrowKeysFromButtons(*this, forms::aboutDialog);
    setFormBorder(*this, FormBorder::FixedDialog);
    placeForm(*this);
    connect(ui->okButton, &QPushButton::clicked, this, guarded(this, &AboutDialog::close));
    connect(ui->addressLink, &LinkLabel::clicked, this, guarded(this, &AboutDialog::copyAddress));
}

// The page does not exist yet, so nothing is opened: the address goes to the
// clipboard, to be pasted where the user likes.
void AboutDialog::copyAddress()
{
    QGuiApplication::clipboard()->setText(ui->addressLink->text());
}

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/reference_dialog.h"

#include "core/forms/layouts.h"
#include "qt/app/guarded.h"
#include "qt/forms/form_setup.h"
#include "ui_reference_dialog.h"

ReferenceDialog::ReferenceDialog(QWidget *parent) : FormDialog(parent), ui(std::make_unique<Ui::ReferenceDialog>()) {}

ReferenceDialog::~ReferenceDialog() = default;

// Built on the first showing (FormDialog).
void ReferenceDialog::buildForm()
{
    ui->setupUi(this);
    // The notes (res/reference.txt), as the forms' data carries them.
    const QString notes =
        QString::fromUtf8(forms::referenceDialog.control(forms::ReferenceDialogControl::referenceText).text);
    ui->referenceText->setPlainText(notes);
    // The notes are the dialog's message: a screen reader reads them when the
    // dialog opens, as it reads a message box's text.
    setAccessibleDescription(notes);
    moveFocusWithArrowKeysFromButtons(*this, forms::referenceDialog);
    setFormBorder(*this, FormBorder::FixedDialog);
    placeForm(*this);
    connect(ui->okButton, &QPushButton::clicked, this, guarded(this, &ReferenceDialog::close));
}

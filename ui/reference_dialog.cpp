// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/reference_dialog.h"

#include "app/guarded.h"
#include "ui/form_setup.h"
#include "ui_reference_dialog.h"

#include <QFile>

namespace {

QString referenceText()
{
    QFile file(QStringLiteral(":/reference.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

ReferenceDialog::ReferenceDialog(QWidget *parent) : FormDialog(parent), ui(std::make_unique<Ui::ReferenceDialog>()) {}

ReferenceDialog::~ReferenceDialog() = default;

// Built on the first showing (FormDialog).
void ReferenceDialog::buildForm()
{
    ui->setupUi(this);
    const QString notes = referenceText();
    ui->referenceText->setPlainText(notes);
    // The notes are the dialog's message: a screen reader reads them when the
    // dialog opens, as it reads a message box's text.
    setAccessibleDescription(notes);
    setFormBorder(*this, FormBorder::FixedDialog);
    placeForm(*this);
    connect(ui->okButton, &QPushButton::clicked, this, guarded(this, &ReferenceDialog::close));
}

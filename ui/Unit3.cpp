// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit3.h"

#include "app/guarded.h"
#include "ui_Unit3.h"

#include <QFile>

// Shows reference notes from a text resource: the constructor makes only the ui object, and
// buildForm fills it at the first showing.
TForm3 *Form3 = nullptr;

namespace {

QString referenceText()
{
    QFile file(QStringLiteral(":/reference.txt"));
    // A resource that fails to open gives an empty text, so the dialog still appears.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Drops one final newline, which would show as an empty last line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

TForm3::TForm3(QWidget *parent) : TDialog(parent), ui(std::make_unique<Ui::TForm3>()) {}

TForm3::~TForm3() = default;

// Built on the first showing (TDialog).
void TForm3::buildForm()
{
    ui->setupUi(this);
    ui->RichEdit1->setPlainText(referenceText());
    setFormBorder(*this, FormBorder::Dialog);
    placeForm(*this);
    bindEvents();
}

void TForm3::bindEvents()
{
    connect(ui->Button1, &QPushButton::clicked, this, guarded(this, &TForm3::Button1Click));
}

void TForm3::Button1Click()
{
    close();
}

#include "ui/Unit3.h"

#include "app/guarded.h"

#include <QFile>

TForm3 *Form3 = nullptr;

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

TForm3::TForm3(QWidget *parent) : TDialog(parent)
{
    ui.setupUi(this);
    ui.RichEdit1->setPlainText(referenceText());
    prepareForm(*this, FormBorder::Dialog);
    bindEvents();
}

void TForm3::bindEvents()
{
    connect(ui.Button1, &QPushButton::clicked, this, guarded(this, &TForm3::Button1Click));
}

void TForm3::Button1Click()
{
    close();
}

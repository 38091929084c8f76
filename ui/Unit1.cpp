#include "ui/Unit1.h"

#include "app/guarded.h"
#include "calc/charge_time.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/program_icon.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    setWindowIcon(programIcon());
    prepareForm(*this, FormBorder::Single);
    bindEvents();
}

void TForm1::bindEvents()
{
    // textEdited: every edit by the user, never a programmatic setText.
    connect(ui.Edit1, &QLineEdit::textEdited, this, guarded(this, &TForm1::Edit1Change));
    connect(ui.Edit2, &QLineEdit::textEdited, this, guarded(this, &TForm1::Edit1Change));
    connect(ui.Edit1, &TEdit::clicked, this, guarded(this, &TForm1::Edit1Click));
    connect(ui.Edit2, &TEdit::clicked, this, guarded(this, &TForm1::Edit2Click));
    connect(ui.Label4, &TLabel::clicked, this, guarded(this, &TForm1::Label4Click));
    connect(ui.Label5, &TLabel::clicked, this, guarded(this, &TForm1::Label5Click));
    connect(ui.Button1, &QPushButton::clicked, this, guarded(this, &TForm1::Button1Click));
}

void TForm1::Edit1Change()
{
    const QByteArray capacity = ui.Edit1->text().toUtf8();
    const QByteArray current = ui.Edit2->text().toUtf8();
    const std::string result = calc::chargeTimeText(std::string_view(capacity.constData(), capacity.size()),
                                                    std::string_view(current.constData(), current.size()));
    ui.Edit3->setText(QString::fromStdString(result));
}

void TForm1::Edit1Click()
{
    ui.Edit1->selectAll();
}

void TForm1::Edit2Click()
{
    ui.Edit2->selectAll();
}

void TForm1::Label4Click()
{
    Form2->exec();
}

void TForm1::Label5Click()
{
    Form3->exec();
}

void TForm1::Button1Click()
{
    close();
}

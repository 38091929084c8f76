#pragma once

// The About dialog: what the program is for, and the address of its page.

#include "ui/controls.h"
#include "ui_Unit2.h"

class TForm2 : public TDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

private:
    Ui::TForm2 ui;

    void bindEvents();

    void Button1Click();
    void Label1Click();
};

extern TForm2 *Form2;

#pragma once

// The dialog of reference notes on charging nickel batteries.

#include "ui/controls.h"
#include "ui_Unit3.h"

class TForm3 : public TDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

private:
    Ui::TForm3 ui;

    void bindEvents();

    void Button1Click();
};

extern TForm3 *Form3;

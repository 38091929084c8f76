// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The About dialog: what the program is for, and the address of its page.

#include "ui/controls.h"

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public TDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

protected:
    void buildForm() override;

private:
    std::unique_ptr<Ui::TForm2> ui;

    void bindEvents();

    void Button1Click();
    void Label1Click();
};

extern TForm2 *Form2;

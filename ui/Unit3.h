// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dialog of reference notes on charging nickel batteries.

#include "ui/controls.h"

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public TDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

protected:
    void buildForm() override;

private:
    std::unique_ptr<Ui::TForm3> ui;

    void bindEvents();

    void Button1Click();
};

extern TForm3 *Form3;

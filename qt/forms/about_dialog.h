// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The About dialog: what the program is for, and the address of its page.

#include "qt/forms/form_dialog.h"

#include <memory>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public FormDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

protected:
    void buildForm() override;

private:
    void copyAddress();

    std::unique_ptr<Ui::AboutDialog> ui;
};

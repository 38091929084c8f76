// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dialog of reference notes on charging nickel batteries.

#include "qt/forms/form_dialog.h"

#include <memory>

namespace Ui {
class ReferenceDialog;
}

class ReferenceDialog : public FormDialog
{
    Q_OBJECT

public:
    explicit ReferenceDialog(QWidget *parent = nullptr);
    ~ReferenceDialog() override;

protected:
    void buildForm() override;

private:
    std::unique_ptr<Ui::ReferenceDialog> ui;
};

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/form_button.h"

#include "qt/behaviour/enter_on_release.h"

FormButton::FormButton(QWidget *parent) : QPushButton(parent)
{
    clickOnEnterRelease(*this);
}

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A form's push button, with a classic form's Enter on every platform theme:
// Enter and Return click it as they come up (qt/behaviour/enter_on_release.h).
// (Its form makes the arrow keys move the focus on from it: form_setup.h.)
class FormButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FormButton(QWidget *parent = nullptr);
};

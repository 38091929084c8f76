// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A form's push button, with a classic form's keys on every platform theme:
// Enter and Return click it as they come up (behaviour/enter_on_release.h), and the
// arrow keys move the focus on from it (behaviour/arrow_key_focus.h).
class FormButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FormButton(QWidget *parent = nullptr);
};

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form_button.h"

#include "behaviour/arrow_key_focus.h"
#include "behaviour/enter_on_release.h"

// Adds its key handling at construction through two shared helpers, and is otherwise a plain
// QPushButton.
FormButton::FormButton(QWidget *parent) : QPushButton(parent)
{
    clickOnEnterRelease(*this);
    moveFocusWithArrowKeys(*this);
}

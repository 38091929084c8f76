// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the floor benchmark: Qt's plain line edit in place of the program's
// field; the form's select-all-on-click setting is taken and ignored.

#include <QLineEdit>

class NumberEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    void setSelectAllOnClick(bool /*selectAll*/) {}
};

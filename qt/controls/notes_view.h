// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>

// The framed view of the reference notes, with a classic edit's narrow
// margin (forms::TextMargin).
class NotesView : public QTextEdit
{
    Q_OBJECT

public:
    explicit NotesView(QWidget *parent = nullptr);
};

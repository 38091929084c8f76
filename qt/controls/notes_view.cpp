// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/notes_view.h"

#include "core/forms/form.h"

NotesView::NotesView(QWidget *parent) : QTextEdit(parent)
{
    document()->setDocumentMargin(forms::TextMargin);
}

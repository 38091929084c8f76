// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/notes_view.h"

#include "ui/text_margin.h"

NotesView::NotesView(QWidget *parent) : QTextEdit(parent)
{
    document()->setDocumentMargin(ClassicTextMargin);
}

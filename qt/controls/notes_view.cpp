// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/notes_view.h"

#include "qt/controls/text_margin.h"

NotesView::NotesView(QWidget *parent) : QTextEdit(parent)
{
    document()->setDocumentMargin(ClassicTextMargin);
}

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/plain_text_view.h"

#include "core/forms/form.h"

// Narrows the document's margin once, at construction, and switches between the framed and the
// flat look on request.
PlainTextView::PlainTextView(QWidget *parent) : QPlainTextEdit(parent)
{
    document()->setDocumentMargin(forms::TextMargin);
}

void PlainTextView::setFlat(bool flat)
{
    m_flat = flat;
    setFrameShape(flat ? QFrame::NoFrame : QFrame::StyledPanel);
    // A palette role, not a fixed colour, so the background follows the theme.
    viewport()->setBackgroundRole(flat ? QPalette::Button : QPalette::Base);
}

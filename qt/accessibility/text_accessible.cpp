// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/text_accessible.h"

// Answers the text queries that need nothing but what the derived class supplies: its text,
// cursor, selection and items. The queries before, at and after an offset share one helper, which
// settles the special offsets and passes the work to the derived class's item(). No text is kept
// here: the queries ask plainText() anew, so their answers follow the control as it changes.
TextAccessible::TextAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

void *TextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a bare void pointer, so it must point at the text base itself, which lies at
    // another address than the widget base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TextAccessible::characterCount() const
{
    return int(plainText().size());
}

QString TextAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    // mid() cuts an end beyond the text: in "abcde", 3 to 9 asks for six characters and gives
    // "de".
    return plainText().mid(startOffset, endOffset - startOffset);
}

void TextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

QString TextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                         int *endOffset) const
{
    return textItem(offset, type, -1, startOffset, endOffset);
}

QString TextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                     int *endOffset) const
{
    return textItem(offset, type, 0, startOffset, endOffset);
}

QString TextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                        int *endOffset) const
{
    return textItem(offset, type, 1, startOffset, endOffset);
}

QString TextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The end itself counts as inside: for "abc", offset 3 gives the run 0 to 3, and offset 4
    // gives -1 for both.
    if (offset < 0 || offset > *endOffset)
        *startOffset = *endOffset = -1;
    return {};
}

QString TextAccessible::textItem(int offset, QAccessible::TextBoundaryType type, int relative, int *startOffset,
                                 int *endOffset) const
{
    const QString shown = plainText();
    // Other offsets outside the text go on unchanged, for item() to turn down.
    if (offset == -1) // by convention, the end of the text
        offset = int(shown.size());
    else if (offset == -2) // by convention, the cursor
        offset = cursorPosition();
    return item(shown, offset, type, relative, startOffset, endOffset);
}

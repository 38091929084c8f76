// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/edit_accessible.h"

#include "qt/accessibility/text_items.h"
#include "qt/controls/number_edit.h"

// Answers queries from the field's current state, mapping between screen and field coordinates,
// and applies cursor and selection calls at once. deleteText and insertText are special cases of
// replaceText, which alone changes the text and does so later, from the event loop.
EditAccessible::EditAccessible(NumberEdit *edit) : TextAccessible(edit, QAccessible::EditableText) {}

// The void pointer carries no type, so the cast must pick the editable base's own part of this
// object. For a read-only field the request goes on to the base class.
void *EditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return TextAccessible::interface_cast(type);
}

QString EditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State EditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

int EditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

int EditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void EditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

void EditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The field wants a start and a length, not two offsets: 1 to 3 becomes (1, 2).
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

QRect EditAccessible::characterRect(int offset) const
{
    const QRect rect = edit()->characterRect(offset);
    return rect.isNull() ? rect : QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
}

int EditAccessible::offsetAtPoint(const QPoint &point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is visited first, so that the start stays in view where both do not fit; the cursor
    // is left at startIndex.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

void EditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void EditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    NumberEdit *field = edit();
    // The values are copied because the lambda outlives this call; with `field` as its context, Qt
    // drops it if the field is destroyed first.
    QMetaObject::invokeMethod(
        field,
        [field, startOffset, endOffset, text] {
            // Checked when the edit runs, as the text or the read-only state may have changed
            // since the call.
            if (field->isReadOnly() || startOffset < 0 || startOffset > endOffset || endOffset > field->text().size())
                return;
            field->setSelection(startOffset, endOffset - startOffset);
            // del() with nothing selected would erase the character after the cursor, so an empty
            // text for an empty range goes to insert(), which adds nothing.
            if (text.isEmpty() && startOffset != endOffset)
                field->del();
            else
                field->insert(text);
        },
        Qt::QueuedConnection);
}

QString EditAccessible::plainText() const
{
    return edit()->text();
}

QString EditAccessible::item(const QString &text, int offset, QAccessible::TextBoundaryType type, int relative,
                             int *startOffset, int *endOffset) const
{
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
        type == QAccessible::NoBoundary) {
        *startOffset = *endOffset = -1;
        // The offset may equal the size, as the cursor can stand at the end: in "250", offset 3
        // gives 0 to 3, while relative 1 finds no second line and leaves both at -1.
        if (relative != 0 || offset < 0 || offset > text.size())
            return {};
        *startOffset = 0;
        *endOffset = int(text.size());
        return text;
    }
    return TextItems(text, type).item(offset, relative, startOffset, endOffset);
}

NumberEdit *EditAccessible::edit() const
{
    return static_cast<NumberEdit *>(widget());
}

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/plain_text_view_accessible.h"

#include "qt/accessibility/text_items.h"
#include "qt/controls/plain_text_view.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

// Answers queries from the view's document and text cursor, read afresh at each call. Offsets are
// document positions, which match those in toPlainText(), as a paragraph break counts as one
// character in both. isFlat() decides whether the view appears as static text or as a field.
// Cursor moves go through setSelection, and item chooses where the boundaries come from by their
// type.
PlainTextViewAccessible::PlainTextViewAccessible(PlainTextView *view) : TextAccessible(view) {}

QAccessible::Role PlainTextViewAccessible::role() const
{
    return view()->isFlat() ? QAccessible::StaticText : QAccessible::EditableText;
}

QString PlainTextViewAccessible::text(QAccessible::Text t) const
{
    // A flat view's text is its name, unless an accessible name is set; otherwise the text is the
    // value, and the name comes from the base class.
    if (t == QAccessible::Name && view()->isFlat() && view()->accessibleName().isEmpty())
        return view()->toPlainText();
    if (t == QAccessible::Value && !view()->isFlat())
        return view()->toPlainText();
    return QAccessibleWidget::text(t);
}

QAccessible::State PlainTextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = view()->isReadOnly();
    state.editable = !view()->isFlat() && !view()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

int PlainTextViewAccessible::cursorPosition() const
{
    return view()->textCursor().position();
}

void PlainTextViewAccessible::setCursorPosition(int position)
{
    // With both ends at one place an existing selection is dropped; an offset that setSelection
    // rejects moves nothing.
    setSelection(0, position, position);
}

int PlainTextViewAccessible::selectionCount() const
{
    return view()->textCursor().hasSelection() ? 1 : 0;
}

void PlainTextViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = view()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

void PlainTextViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() gives a copy, so the change takes effect only once setTextCursor hands it back.
    QTextCursor cursor = view()->textCursor();
    cursor.clearSelection();
    view()->setTextCursor(cursor);
}

void PlainTextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const int count = characterCount();
    if (selectionIndex != 0 || startOffset < 0 || endOffset < 0 || startOffset > count || endOffset > count)
        return;
    QTextCursor cursor = view()->textCursor();
    // The anchor goes to startOffset and the cursor to endOffset: 5 and 2 select the same text as
    // 2 and 5, but leave the cursor at 2.
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

QRect PlainTextViewAccessible::characterRect(int offset) const
{
    const QString shown = view()->toPlainText();
    // The cursor can stand at the end of the text, but no character does: in a text of 3, offset 3
    // gives an empty rectangle.
    if (offset < 0 || offset >= shown.size())
        return {};
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(offset);
    // The text cursor's place before the character, as wide as the character.
    const QRect before = view()->cursorRect(cursor);
    const int width = view()->fontMetrics().horizontalAdvance(shown.mid(offset, 1));
    // cursorRect counts from the viewport, not from the view's frame, so the mapping to the screen
    // goes through the viewport.
    return {view()->viewport()->mapToGlobal(before.topLeft()), QSize(width, before.height())};
}

int PlainTextViewAccessible::offsetAtPoint(const QPoint &point) const
{
    return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
}

void PlainTextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is shown first and the start last, so the start stays in view where both do not fit.
    // The cursor is left there, with nothing selected.
    setCursorPosition(endIndex);
    view()->ensureCursorVisible();
    setCursorPosition(startIndex);
    view()->ensureCursorVisible();
}

QString PlainTextViewAccessible::plainText() const
{
    return view()->toPlainText();
}

QString PlainTextViewAccessible::item(const QString &text, int offset, QAccessible::TextBoundaryType type, int relative,
                                      int *startOffset, int *endOffset) const
{
    // Lines depend on how the view wraps and paragraphs on the document's blocks; the other
    // boundaries are found from the text alone.
    switch (type) {
    case QAccessible::LineBoundary:
        return TextItems(text, lineStarts()).item(offset, relative, startOffset, endOffset);
    case QAccessible::ParagraphBoundary:
        return TextItems(text, paragraphStarts()).item(offset, relative, startOffset, endOffset);
    default:
        return TextItems(text, type).item(offset, relative, startOffset, endOffset);
    }
}

PlainTextView *PlainTextViewAccessible::view() const
{
    return static_cast<PlainTextView *>(widget());
}

// textStart() counts from its block, so the block's position is added: a block at 10 whose second
// line starts at 14 gives 10 and 24.
std::vector<int> PlainTextViewAccessible::lineStarts() const
{
    std::vector<int> starts;
    for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int lines = layout != nullptr ? layout->lineCount() : 0;
        // A paragraph not laid out yet is one line.
        if (lines == 0)
            starts.push_back(block.position());
        for (int line = 0; line < lines; ++line)
            starts.push_back(block.position() + layout->lineAt(line).textStart());
    }
    return starts;
}

// Paragraphs "ab" and "cd" give 0 and 3, the break between them taking position 2. An empty
// document still has one block, which gives 0.
std::vector<int> PlainTextViewAccessible::paragraphStarts() const
{
    std::vector<int> starts;
    for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next())
        starts.push_back(block.position());
    return starts;
}

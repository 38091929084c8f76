// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/plain_text_view_accessible.h"

#include "qt/accessibility/text_items.h"
#include "qt/controls/plain_text_view.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

PlainTextViewAccessible::PlainTextViewAccessible(PlainTextView *view) : QAccessibleWidget(view) {}

void *PlainTextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role PlainTextViewAccessible::role() const
{
    return view()->isFlat() ? QAccessible::StaticText : QAccessible::EditableText;
}

QString PlainTextViewAccessible::text(QAccessible::Text t) const
{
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

int PlainTextViewAccessible::characterCount() const
{
    return int(view()->toPlainText().size());
}

QString PlainTextViewAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    return view()->toPlainText().mid(startOffset, endOffset - startOffset);
}

int PlainTextViewAccessible::cursorPosition() const
{
    return view()->textCursor().position();
}

void PlainTextViewAccessible::setCursorPosition(int position)
{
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

void PlainTextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void PlainTextViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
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
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

QString PlainTextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                                  int *endOffset) const
{
    return textItem(offset, type, -1, startOffset, endOffset);
}

QString PlainTextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                              int *endOffset) const
{
    return textItem(offset, type, 0, startOffset, endOffset);
}

QString PlainTextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                                 int *endOffset) const
{
    return textItem(offset, type, 1, startOffset, endOffset);
}

QString PlainTextViewAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > *endOffset)
        *startOffset = *endOffset = -1;
    return {};
}

QRect PlainTextViewAccessible::characterRect(int offset) const
{
    const QString shown = view()->toPlainText();
    if (offset < 0 || offset >= shown.size())
        return {};
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(offset);
    // The text cursor's place before the character, as wide as the character.
    const QRect before = view()->cursorRect(cursor);
    const int width = view()->fontMetrics().horizontalAdvance(shown.mid(offset, 1));
    return {view()->viewport()->mapToGlobal(before.topLeft()), QSize(width, before.height())};
}

int PlainTextViewAccessible::offsetAtPoint(const QPoint &point) const
{
    return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
}

void PlainTextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    setCursorPosition(endIndex);
    view()->ensureCursorVisible();
    setCursorPosition(startIndex);
    view()->ensureCursorVisible();
}

PlainTextView *PlainTextViewAccessible::view() const
{
    return static_cast<PlainTextView *>(widget());
}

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

std::vector<int> PlainTextViewAccessible::paragraphStarts() const
{
    std::vector<int> starts;
    for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next())
        starts.push_back(block.position());
    return starts;
}

QString PlainTextViewAccessible::textItem(int offset, QAccessible::TextBoundaryType type, int relative,
                                          int *startOffset, int *endOffset) const
{
    const QString text = view()->toPlainText();
    if (offset == -1) // by convention, the end of the text
        offset = int(text.size());
    else if (offset == -2) // by convention, the cursor
        offset = cursorPosition();
    switch (type) {
    case QAccessible::LineBoundary:
        return TextItems(text, lineStarts()).item(offset, relative, startOffset, endOffset);
    case QAccessible::ParagraphBoundary:
        return TextItems(text, paragraphStarts()).item(offset, relative, startOffset, endOffset);
    default:
        return TextItems(text, type).item(offset, relative, startOffset, endOffset);
    }
}

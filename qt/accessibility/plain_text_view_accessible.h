// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology sees of a PlainTextView: its text, read-only. A
// flat one, which reads as text on the form, is static text named by its
// text (a label over AT-SPI, as GTK's selectable labels are): a screen
// reader reads all of it as it takes the focus, where of a text box it reads
// the line at the caret alone, and the keyboard moves no caret in the view.
// A framed one is a text box.

#include "qt/accessibility/text_accessible.h"

#include <vector>

class PlainTextView;

class PlainTextViewAccessible : public TextAccessible
{
public:
    explicit PlainTextViewAccessible(PlainTextView *view);

    QAccessible::Role role() const override;
    using TextAccessible::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Text.
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    QString plainText() const override;
    // Its lines as the view shows them, its paragraphs as the document holds
    // them.
    QString item(const QString &text, int offset, QAccessible::TextBoundaryType type, int relative, int *startOffset,
                 int *endOffset) const override;

private:
    PlainTextView *view() const;
    // Where each line starts, as the view shows the lines (a long paragraph
    // wrapped into several), or each paragraph.
    std::vector<int> lineStarts() const;
    std::vector<int> paragraphStarts() const;
};

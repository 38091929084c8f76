// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology sees of a field (NumberEdit): editable text,
// read-only for the result field. Edits made through it are the user's, as if
// typed: they are bounded like typing and run the calculation. They are made
// from the event loop after the call has returned, as a link's press is: the
// calculation may show the failure box, which is modal, and a screen
// reader's call must not wait until the box is closed.
//
// Qt 6.4's own interface for a line edit fails screen readers: its word and
// sentence queries at the end of the text never return (the program hangs),
// and its attribute runs are empty, so Orca reads every value one character
// short.

#include "qt/accessibility/text_accessible.h"

class NumberEdit;

class EditAccessible : public TextAccessible, public QAccessibleEditableTextInterface
{
public:
    explicit EditAccessible(NumberEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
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

    // Editable text: the same path as the user's typing, once the call has
    // returned; offsets out of the text at that time make no edit.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    QString plainText() const override;
    // The field's one line is also its one paragraph; without boundaries,
    // the whole text is the one item.
    QString item(const QString &text, int offset, QAccessible::TextBoundaryType type, int relative, int *startOffset,
                 int *endOffset) const override;

private:
    NumberEdit *edit() const;
};

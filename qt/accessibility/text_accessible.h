// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text interface that assistive technology sees of a control, where its
// answers are the same for every kind of text control: the text's length and
// parts, the selection added, one attribute run, the items before, at and
// after an offset. Each control's interface gives its text, cursor and
// selection, and the items of each boundary type.

#include <QAccessibleWidget>

class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextAccessible(QWidget *widget, QAccessible::Role role = QAccessible::Client);

    void *interface_cast(QAccessible::InterfaceType type) override;
    // Both bases have a `text`: the widget's names and the text's parts.
    using QAccessibleWidget::text;

    int characterCount() const override;
    QString text(int startOffset, int endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;
    // The text has one font and colour: one run over all of it, as a screen
    // reader builds the line it speaks from the runs.
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    // The control's text as it shows it.
    virtual QString plainText() const = 0;
    // The item of `type` in `text` that holds `offset`, a place in the text
    // or its end, or the item before or after it (`relative` -1 or 1), as
    // TextItems::item gives one.
    virtual QString item(const QString &text, int offset, QAccessible::TextBoundaryType type, int relative,
                         int *startOffset, int *endOffset) const = 0;

private:
    QString textItem(int offset, QAccessible::TextBoundaryType type, int relative, int *startOffset,
                     int *endOffset) const;
};

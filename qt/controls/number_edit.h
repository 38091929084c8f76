// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A single-line field for a number, edited by the shared core's rule
// (forms::acceptEdit): an edit that would make its text longer than
// forms::FieldLimit (a paste, a drop, typing at the limit) is refused whole,
// with one beep; a pasted or dropped text keeps its first line alone. With selectAllOnClick, every left click in it
// selects all of its text, also when it has the focus already, so that typing replaces the number.
class NumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool selectAllOnClick READ selectsAllOnClick WRITE setSelectAllOnClick)

public:
    explicit NumberEdit(QWidget *parent = nullptr);

    bool selectsAllOnClick() const { return m_selectAllOnClick; }
    void setSelectAllOnClick(bool selectAll) { m_selectAllOnClick = selectAll; }

    // Where the character at `offset` is drawn, in the edit's coordinates;
    // null past the end of the text.
    QRect characterRect(int offset) const;

Q_SIGNALS:
    // An edit was refused (and the beep sounded).
    void editRefused();

protected:
    // The focus comes and goes without a selection or caret event of the
    // field's own for assistive technology: a screen reader reads the
    // focused field's selection with the focus, so the select-all of a Tab
    // into the field is told once, with it (Qt would send its event before
    // the focus's); leaving the field, which drops the selection, says
    // nothing of it.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_selectAllOnClick = false;
};

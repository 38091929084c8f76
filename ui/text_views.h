// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Multi-line text views with the narrow inner margin of a classic edit control
// instead of Qt's 4 px document margin, so that the dialogs' texts fit their
// boxes.

#include <QPlainTextEdit>
#include <QTextEdit>

// Plain text. A flat one reads as text on the form: no frame, and the
// button-face colour behind the text.
class PlainTextView : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)

public:
    explicit PlainTextView(QWidget *parent = nullptr);

    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);

private:
    bool m_flat = false;
};

// Rich text, framed.
class RichTextView : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextView(QWidget *parent = nullptr);
};

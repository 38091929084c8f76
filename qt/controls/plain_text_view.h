// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

// A multi-line view of plain text with a classic edit's narrow margin
// (forms::TextMargin). A flat one reads as text on the form: no frame, and the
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

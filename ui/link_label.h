// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>

// A label that acts as a link: it tells of left-button clicks, and to
// assistive technology it is a link that can be pressed (accessibility.cpp).
// Its text keeps the colour its form gives it while that is readable on the
// form's background (colour::ReadableContrast); on a background where it is
// not, as under a dark theme, it takes the palette's link colour, or a
// lighter shade of its own, that is. It looks again whenever the palette
// changes.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keepReadable();

    QColor m_formColour;
    bool m_recolouring = false;
};

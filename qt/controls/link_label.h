// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>

// A label that acts as a link: it tells of left-button clicks, and is a link
// that can be pressed to assistive technology (qt/accessibility/).
// Its text keeps its form's colour while that reads on the background, else
// (a dark theme) takes the palette's link colour or a shade of its own that
// does (forms::readableColour); it looks again whenever the palette changes.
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

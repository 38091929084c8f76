// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QKeySequence>
#include <QLabel>

// A label that acts as a link: it tells of left-button clicks, and is a link
// that can be pressed to assistive technology (qt/accessibility/), which
// tells its shortcut, the key that does what a click does from anywhere in
// its window (the window runs the key).
// Its text keeps its form's colour while that reads on the background, else
// (a dark theme) takes the palette's link colour or a shade of its own that
// does (forms::readableColour); it looks again whenever the palette changes.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void click() { Q_EMIT clicked(); }

    QKeySequence shortcut() const { return m_shortcut; }
    void setShortcut(const QKeySequence &shortcut) { m_shortcut = shortcut; }

Q_SIGNALS:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keepReadable();

    QColor m_formColour;
    QKeySequence m_shortcut;
    bool m_recolouring = false;
};

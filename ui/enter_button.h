// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button that Enter and Return click when it has the focus, on every
// platform theme, and that passes the focus on to its siblings with the arrow
// keys, tab stops or not. Like Space, Enter clicks as the key comes up, once,
// and only if it went down anew on this button: a held Enter that closed a
// box or a dialog, or that was held before the window took the focus, comes
// here as repeats alone and clicks nothing.
class EnterButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_enterDown = false;
};

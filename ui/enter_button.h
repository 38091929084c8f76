// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button that Enter and Return click when it has the focus, on every
// platform theme, as the key comes up, once, and only if it went down anew on
// the button (app/enter_on_release.h); and that passes the focus on to its
// siblings with the arrow keys, tab stops or not.
class EnterButton : public QPushButton
{
    Q_OBJECT

public:
    explicit EnterButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

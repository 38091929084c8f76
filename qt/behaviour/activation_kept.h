// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

// While a modal window is up (a dialog, the failure box): gives the
// activation and the keyboard focus back, as it goes, to the window and the
// control that had them when it was made, where they are still there.
class ActivationKept
{
public:
    ActivationKept();
    ~ActivationKept();

    ActivationKept(const ActivationKept &) = delete;
    ActivationKept &operator=(const ActivationKept &) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/behaviour/activation_kept.h"

#include <QApplication>

// The constructor notes both widgets and the destructor restores them, window before control; a
// QPointer reads null once its widget is deleted, so that step is skipped.
ActivationKept::ActivationKept() : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {}

ActivationKept::~ActivationKept()
{
    if (m_window)
        m_window->activateWindow();
    if (m_focus)
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

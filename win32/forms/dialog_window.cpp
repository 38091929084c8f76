// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/forms/dialog_window.h"

#include "win32/accessibility/accessible_control.h"
#include "win32/app/clipboard.h"
#include "win32/app/text.h"
#include "win32/forms/event_loop.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <utility>

namespace win32 {

namespace {

// What the dialog says: the texts of several lines and the links it shows,
// in the form's order, a line break between.
std::string dialogText(const forms::Form &form)
{
    std::string text;
    for (const forms::Control &control : form.controls) {
        if (control.kind != forms::Kind::PlainText && control.kind != forms::Kind::Notes &&
            control.kind != forms::Kind::Link)
            continue;
        if (!text.empty())
            text += '\n';
        text += control.text;
    }
    return text;
}

} // namespace

DialogWindow::DialogWindow(HINSTANCE instance, EventLoop &loop, const forms::Form &form, std::size_t okButton)
    : FormWindow(instance, form), m_loop(loop), m_okButton(okButton)
{}

void DialogWindow::showModal(HWND owner)
{
    if (!m_closed)
        return; // shown already
    if (handle() == nullptr) {
        // A dialog's border: a fixed size, a system menu with Close, no
        // minimise or maximise box, no icon.
        create(owner, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
        if (handle() == nullptr)
            return;
        // A screen reader reads it as a dialog named by its caption, whose
        // description is its text, as it reads a message box as it opens.
        AccessibleTraits dialog;
        dialog.role = ROLE_SYSTEM_DIALOG;
        dialog.description = wide(dialogText(form()));
        makeAccessible(handle(), std::move(dialog));
    }
    keepOnScreen();
    m_owner = owner;
    m_closed = false;
    EnableWindow(owner, FALSE);
    ShowWindow(handle(), SW_SHOW);
    m_loop.runUntil(m_closed);
}

void DialogWindow::closing()
{
    if (m_closed)
        return;
    m_closed = true;
    // The owner is enabled first, so that Windows gives it the activation
    // back.
    EnableWindow(m_owner, TRUE);
    ShowWindow(handle(), SW_HIDE);
}

void DialogWindow::commanded(std::size_t control, WORD notification)
{
    if (control == m_okButton && notification == BN_CLICKED)
        closing();
    else if (notification == STN_CLICKED)
        copyToClipboard(handle(), windowText(FormWindow::control(control)));
}

} // namespace win32

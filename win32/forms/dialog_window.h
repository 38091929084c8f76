// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A modal dialog of the program (the About dialog, the reference notes):
// made at its first showing, hidden again when closed (by its OK button, its
// system menu or its close box; Escape and Enter elsewhere do nothing), and
// shown again as it was, the focus back where it was at its closing. A click
// on a link of its own copies the link's text (an address) to the clipboard.

#include "win32/forms/form_window.h"

namespace win32 {

class EventLoop;

class DialogWindow : public FormWindow
{
public:
    // `okButton`: the place of the button that closes it in the form's controls.
    DialogWindow(HINSTANCE instance, EventLoop &loop, const forms::Form &form, std::size_t okButton);

    // Shows the dialog over `owner`, which takes no input meanwhile, and
    // returns once it is closed.
    void showModal(HWND owner);

protected:
    void commanded(std::size_t control, WORD notification) override;
    void closing() override;

private:
    EventLoop &m_loop;
    std::size_t m_okButton;
    HWND m_owner = nullptr;
    bool m_closed = true;
};

} // namespace win32

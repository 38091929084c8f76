// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader reads of a window that Windows' own accessibility
// proxy reads wrongly or not at all: a static drawn as a link, a rich-edit
// box of notes, a text without a label, a dialog's own text. Everything is
// the proxy's (Microsoft Active Accessibility, through
// CreateStdAccessibleObject) but what is given here.

#include <windows.h>

#include <string>

namespace win32 {

struct AccessibleTraits
{
    // An MSAA role (ROLE_SYSTEM_LINK, ...); 0 keeps the proxy's.
    long role = 0;
    // Empty keeps the proxy's.
    std::wstring name;
    std::wstring description;
    // The value is the control's text (for a text a reader reads out).
    bool valueIsText = false;
    // States added to the proxy's (STATE_SYSTEM_LINKED, ...).
    long states = 0;
    // The key that does what the control does, as Windows writes it
    // ("Shift+F1"); empty keeps the proxy's.
    std::wstring keyboardShortcut;
    // Where not empty, the default action, which clicks the control as a
    // mouse click does (STN_CLICKED to its parent), and returns at once.
    std::wstring defaultAction;
};

// From now on, `control` (a control, or a form's own window) answers a
// screen reader's WM_GETOBJECT for its client object with these traits.
void makeAccessible(HWND control, AccessibleTraits traits);

} // namespace win32

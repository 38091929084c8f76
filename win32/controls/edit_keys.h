// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program's edit controls do beyond Windows' own.

#include <windows.h>

namespace win32 {

// An input field: every edit goes by the shared core's rule of the fields
// (forms::acceptEdit): typing or a paste that would make its text longer than
// forms::FieldLimit is refused whole with the bell, a pasted text keeps its
// first line alone. With `selectAllOnClick`, every click in it selects all of
// its text, so that typing replaces it. Ctrl+A selects all. Whatever it
// handles (a keystroke, a paste, an undo) gives its parent one change notice
// at most (EN_CHANGE), once handled: Windows' edit control may send several
// for one (Wine's sends two for an undo).
void makeNumberField(HWND edit, bool selectAllOnClick);

// For a change notice of `edit` as its parent gets it: true where it comes
// while the number field handles a message. The parent then drops it: the
// field sends one notice of its own for all of them once it has handled the
// message.
bool deferChangeNotice(HWND edit);

// A read-only text of several lines (an edit or a rich-edit control) as a
// classic form has it: Tab, Enter and Escape are the form's (the dialog
// manager's), not the text's; Ctrl+A selects all.
void makeReadOnlyText(HWND text);

} // namespace win32

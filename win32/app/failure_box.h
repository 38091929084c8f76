// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The failure box: Windows' message box with the failure's text, captioned
// with the program's title, the stop icon and one OK button, which Enter
// clicks as it comes up (win32/app/keyboard.h). The program goes on after it.

#include <windows.h>

#include <string_view>

namespace win32 {

// Shows `text` (UTF-8) over `owner`, and returns when the user has closed the
// box. A mouse capture is cancelled first; the owner, active again after,
// gives the focus back to where it was.
void showFailureBox(HWND owner, std::string_view text);

// Reports the exception being handled (call from a catch block) in the
// failure box over the active window: its message, with a final ".".
void reportCurrentException();

} // namespace win32

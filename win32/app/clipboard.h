// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The clipboard's text, read and written in UTF-16, as Windows' own
// controls do.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// Puts `text` on the clipboard, `owner` its owner: false where the clipboard
// cannot be opened or no memory can be had for the text (the clipboard is
// then left empty).
bool copyToClipboard(HWND owner, std::wstring_view text);

// The clipboard's text: up to its end, or its memory's end where another
// program left no terminating null; nullopt where it holds none or cannot be
// opened.
std::optional<std::wstring> clipboardText(HWND owner);

} // namespace win32

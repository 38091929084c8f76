// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts between the shared core (UTF-8) and Windows' wide-character API (UTF-16).

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// Example: "Квармель" -> L"Квармель". Invalid UTF-8 becomes U+FFFD.
std::wstring wide(std::string_view utf8);

// Example: L"Квармель" -> "Квармель".
std::string utf8(std::wstring_view wide);

// A text with its line breaks as Windows' edit controls show them: "\n" -> "\r\n".
std::wstring windowsLines(std::wstring_view text);

// The text of a window: a control's, a window's caption.
std::wstring windowText(HWND window);

} // namespace win32

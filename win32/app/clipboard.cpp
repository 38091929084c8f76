// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/app/clipboard.h"

#include <algorithm>

namespace win32 {

// Empties the clipboard before the new text goes in, so what was there is gone even if a later
// step fails. The clipboard stays open across all the steps, and each path after a successful open
// closes it again.
bool copyToClipboard(HWND owner, std::wstring_view text)
{
    if (OpenClipboard(owner) == FALSE)
        return false;
    EmptyClipboard();
    bool copied = false;
    // One more unit than the text, for the terminating null: "abc" takes 4 units, 8 bytes.
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        if (auto *locked = static_cast<wchar_t *>(GlobalLock(memory))) {
            std::copy(text.begin(), text.end(), locked);
            locked[text.size()] = L'\0';
            GlobalUnlock(memory);
            // The clipboard owns the memory once it takes it.
            copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!copied)
            GlobalFree(memory);
    }
    CloseClipboard();
    return copied;
}

std::optional<std::wstring> clipboardText(HWND owner)
{
    if (OpenClipboard(owner) == FALSE)
        return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto *locked = static_cast<const wchar_t *>(GlobalLock(data)); locked != nullptr) {
            const std::wstring_view held(locked, GlobalSize(data) / sizeof(wchar_t));
            // Without a null, find gives npos and substr keeps the whole block.
            text = std::wstring(held.substr(0, held.find(L'\0')));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace win32

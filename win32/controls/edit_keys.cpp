// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/controls/edit_keys.h"

#include "core/forms/field_edit.h"

#include <commctrl.h>

#include <optional>
#include <string>

namespace win32 {

namespace {

enum class Subclass : UINT_PTR { NumberField = 1, ReadOnlyText };

std::u16string textOf(HWND edit)
{
    const int length = GetWindowTextLengthW(edit);
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(edit, text.data(), length + 1)));
    return {text.begin(), text.end()};
}

std::u16string clipboardText(HWND owner)
{
    std::u16string text;
    if (OpenClipboard(owner) == FALSE)
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto *locked = static_cast<const char16_t *>(GlobalLock(data)); locked != nullptr) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// What of `inserted` the field takes in place of its selection, by the
// shared rule (its first line); nullopt where the rule refuses it.
std::optional<std::u16string> taken(HWND edit, const std::u16string &inserted)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::u16string text = textOf(edit);
    const std::u16string edited =
        text.substr(0, start) + inserted + text.substr(std::min<std::size_t>(end, text.size()));
    const auto accepted = forms::acceptEdit(edited, start + inserted.size());
    if (!accepted)
        return std::nullopt;
    return accepted->text.substr(start, accepted->cursor - start);
}

bool controlDown()
{
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
}

LRESULT CALLBACK numberField(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    switch (message) {
    case WM_CHAR:
        // Ctrl+A's character: all selected on the key (below), no bell.
        if (wParam == 1)
            return 0;
        // A character typed: the field's rule, not the edit control's limit.
        if (wParam >= 0x20 && wParam != 0x7F && (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0 &&
            !taken(edit, std::u16string(1, static_cast<char16_t>(wParam)))) {
            MessageBeep(MB_OK);
            return 0;
        }
        break;
    case WM_PASTE:
        if ((GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0) {
            if (const auto kept = taken(edit, clipboardText(edit))) {
                const std::wstring replacement(kept->begin(), kept->end());
                SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement.c_str()));
            } else {
                MessageBeep(MB_OK);
            }
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == 'A' && controlDown()) {
            SendMessageW(edit, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (data != 0) {
            const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            SendMessageW(edit, EM_SETSEL, 0, -1);
            return result;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, numberField, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT CALLBACK readOnlyText(HWND text, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR)
{
    switch (message) {
    case WM_GETDLGCODE:
        return DefSubclassProc(text, message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
    case WM_CHAR:
        if (wParam == 1)
            return 0;
        break;
    case WM_KEYDOWN:
        if (wParam == 'A' && controlDown()) {
            SendMessageW(text, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(text, readOnlyText, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(text, message, wParam, lParam);
}

} // namespace

void makeNumberField(HWND edit, bool selectAllOnClick)
{
    // The field's rule bounds it, not the control's default of 30,000.
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    SetWindowSubclass(edit, numberField, UINT_PTR(Subclass::NumberField), selectAllOnClick ? 1 : 0);
}

void makeReadOnlyText(HWND text)
{
    SetWindowSubclass(text, readOnlyText, UINT_PTR(Subclass::ReadOnlyText), 0);
}

} // namespace win32

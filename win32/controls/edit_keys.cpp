// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/controls/edit_keys.h"

#include "core/forms/field_edit.h"
#include "win32/app/clipboard.h"
#include "win32/app/text.h"

#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace win32 {

namespace {

enum class Subclass : UINT_PTR { NumberField = 1, ReadOnlyText };

// The property that finds a number field's state from its window.
constexpr wchar_t NumberFieldProperty[] = L"TolvikNumberField";

// What a number field keeps: whether a click selects all of it, and the
// change notices it holds while it handles a message.
struct NumberField
{
    bool selectAllOnClick = false;
    // The messages it is handling, one within another.
    int handling = 0;
    // A change notice came meanwhile.
    bool changed = false;
    // The window was destroyed while a message was handled: this is freed
    // once that message has been handled.
    bool gone = false;
};

std::u16string textOf(HWND edit)
{
    const std::wstring text = windowText(edit);
    return {text.begin(), text.end()};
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
    // The text held a line break before the edit (another program set it):
    // the rule cuts it before the selection, and none of `inserted` is kept.
    if (accepted->cursor < start)
        return std::u16string();
    return accepted->text.substr(start, accepted->cursor - start);
}

LRESULT numberFieldMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, const NumberField &field);

bool controlDown()
{
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
}

LRESULT CALLBACK numberField(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    auto *field = reinterpret_cast<NumberField *>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, numberField, id);
        RemovePropW(edit, NumberFieldProperty);
        if (field->handling == 0)
            delete field;
        else
            field->gone = true;
        return DefSubclassProc(edit, message, wParam, lParam);
    }
    ++field->handling;
    LRESULT result = 0;
    // Nothing escapes into Windows' code: a failure here (memory) leaves the
    // edit to the control's own handling.
    try {
        result = numberFieldMessage(edit, message, wParam, lParam, *field);
    } catch (...) {
        result = DefSubclassProc(edit, message, wParam, lParam);
    }
    --field->handling;
    if (field->gone) {
        if (field->handling == 0)
            delete field;
        return result;
    }
    // Once the message has been handled, the parent gets one change notice
    // for all that the control sent meanwhile.
    if (field->handling == 0 && std::exchange(field->changed, false))
        SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_CHANGE),
                     reinterpret_cast<LPARAM>(edit));
    return result;
}

LRESULT numberFieldMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, const NumberField &field)
{
    switch (message) {
    case WM_CHAR:
        // Ctrl+A's character does nothing, and rings no bell: its key has
        // selected all (below).
        if (wParam == 1)
            return 0;
        // A typed character is taken by the field's rule, not by the edit
        // control's limit.
        if (wParam >= 0x20 && wParam != 0x7F && (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0 &&
            !taken(edit, std::u16string(1, static_cast<char16_t>(wParam)))) {
            MessageBeep(MB_OK);
            return 0;
        }
        break;
    case WM_PASTE:
        if ((GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0) {
            // Nothing pasted where the clipboard holds no text, as Windows' own edit control.
            if (const auto pasted = clipboardText(edit)) {
                if (const auto kept = taken(edit, std::u16string(pasted->begin(), pasted->end()))) {
                    const std::wstring replacement(kept->begin(), kept->end());
                    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement.c_str()));
                } else {
                    MessageBeep(MB_OK);
                }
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
        if (field.selectAllOnClick) {
            const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            SendMessageW(edit, EM_SETSEL, 0, -1);
            return result;
        }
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
    // The field's rule bounds it, not the control's own default bound.
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    auto field = std::make_unique<NumberField>();
    field->selectAllOnClick = selectAllOnClick;
    // The subclass owns its data from now on, and frees it as the field goes.
    if (SetWindowSubclass(edit, numberField, UINT_PTR(Subclass::NumberField),
                          reinterpret_cast<DWORD_PTR>(field.get())) != FALSE)
        SetPropW(edit, NumberFieldProperty, field.release());
}

bool deferChangeNotice(HWND edit)
{
    auto *field = static_cast<NumberField *>(GetPropW(edit, NumberFieldProperty));
    if (field == nullptr || field->handling == 0)
        return false;
    field->changed = true;
    return true;
}

void makeReadOnlyText(HWND text)
{
    SetWindowSubclass(text, readOnlyText, UINT_PTR(Subclass::ReadOnlyText), 0);
}

} // namespace win32

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/app/failure_box.h"

#include "core/forms/main_form.h"
#include "core/program/program.h"
#include "win32/app/clipboard.h"
#include "win32/app/keyboard.h"
#include "win32/app/text.h"

#include <exception>
#include <string>

namespace win32 {

namespace {

// The box shown: its keys, and what Ctrl+C copies of it.
struct ShownBox
{
    EnterOnRelease enter;
    std::wstring copied;
};

// The box's keys: its modal loop shows each message to the thread's message
// filter first. Enter on release; Ctrl+C copies the box's caption, text and
// button in the form Windows' own message boxes copy them, under Windows and
// under Wine alike (Wine's own boxes copy nothing).
thread_local ShownBox *shownBox = nullptr;

LRESULT CALLBACK filterBoxKeys(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && shownBox != nullptr) {
        const MSG &message = *reinterpret_cast<MSG *>(lParam);
        if (shownBox->enter.take(message))
            return TRUE;
        if (message.message == WM_KEYDOWN && message.wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
            copyToClipboard(GetAncestor(message.hwnd, GA_ROOT), shownBox->copied);
            return TRUE;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void showFailureBox(HWND owner, std::string_view text)
{
    if (GetCapture() != nullptr)
        ReleaseCapture();
    ShownBox box;
    box.copied = windowsLines(wide(forms::failureBoxCopy(program::title, text)));
    ShownBox *outer = shownBox;
    shownBox = &box;
    HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, filterBoxKeys, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, wide(text).c_str(), wide(program::title).c_str(), MB_OK | MB_ICONERROR);
    if (hook != nullptr)
        UnhookWindowsHookEx(hook);
    shownBox = outer;
}

void reportCurrentException()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return; // called outside a catch block: nothing to report
    showFailureBox(GetActiveWindow(), forms::failureText(forms::failureMessage(current)));
}

} // namespace win32

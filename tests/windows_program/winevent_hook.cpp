// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what a Windows screen reader is told of one program, as it learns of
// it and reads it: an out-of-context WinEvent hook on the focus and the live
// regions' changes, which reads the object each event names through
// Microsoft Active Accessibility, as a screen reader does. Started before the
// program, it hears its first events. "ready" once hooked, then a line for
// each event of a window of the program until it is stopped, in UTF-8:
// "KIND<tab>ROLE<tab>NAME<tab>VALUE<tab>CLASS<tab>SELECTED<tab>DIALOG<tab>TEXT":
// KIND focus or live; the object's MSAA role (its number), name
// and value; the window class of the control that answers; SELECTED the part
// of its text selected, for an edit control; DIALOG and TEXT the name and
// description of the dialog the object lies in (a message box's text its
// description), which a screen reader speaks as the focus enters it. Tabs
// and line breaks are written as \t and \n. Or "KIND<tab>(unread: WHY)"
// where the object could not be read.
// usage: winevent_hook.exe PROGRAM   (the program's file name: tolvik.exe)

#include <windows.h>

#include <oleacc.h>

#include "msaa_text.h"

#include <cstdio>
#include <string>

namespace {

const wchar_t *program = nullptr;

void printLine(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// Whether `window` is one of the program's: its process's file is so named.
bool ofTheProgram(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == 0)
        return false;
    const HANDLE opened = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (opened == nullptr)
        return false;
    wchar_t path[MAX_PATH] = L"";
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(opened, 0, path, &size) != FALSE;
    CloseHandle(opened);
    if (!named)
        return false;
    const std::wstring file(path, size);
    const std::size_t separator = file.find_last_of(L"\\/");
    return lstrcmpiW(file.substr(separator == std::wstring::npos ? 0 : separator + 1).c_str(), program) == 0;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// A window's text, asked of it by messages, as screen readers ask (waiting
// at most 5 s on a window that hangs); empty where it gives none.
std::wstring windowText(HWND window)
{
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length) == 0 || length == 0)
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                            5000, &copied) == 0)
        return {};
    text.resize(copied);
    return text;
}

// The selected part of an edit control's text (Windows' or rich edit),
// asked of it by messages, as screen readers ask; empty for any other.
std::wstring selectedText(HWND window)
{
    const std::wstring kind = classOf(window);
    if (lstrcmpiW(kind.c_str(), L"Edit") != 0 && kind.rfind(L"RICHEDIT", 0) != 0)
        return {};
    DWORD_PTR range = 0;
    if (SendMessageTimeoutW(window, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &range) == 0)
        return {};
    const std::wstring text = windowText(window);
    const std::size_t start = LOWORD(range);
    const std::size_t end = HIWORD(range);
    if (start >= end || end > text.size())
        return {};
    return oneLine(text.substr(start, end - start));
}

// A message box's text, as screen readers read it: the texts of its
// static controls but its icon's, a line break between.
std::wstring messageBoxText(HWND box)
{
    std::wstring text;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (lstrcmpiW(classOf(child).c_str(), L"Static") != 0 ||
            (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            continue;
        if (const std::wstring line = windowText(child); !line.empty())
            text += (text.empty() ? L"" : L"\n") + line;
    }
    return oneLine(text);
}

// The name and description of the dialog `window` lies in, as screen
// readers read them: the dialog is the nearest of `window` and its ancestors
// whose client object has the dialog's role, or that is of Windows' dialog
// class (a message box, whose text is then its description); empty where
// there is none. The ancestors are found by their windows, since Wine's
// proxy of a window object has no parent.
ObjectText dialogOf(HWND window)
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    for (; window != nullptr && window != GetDesktopWindow(); window = GetAncestor(window, GA_PARENT)) {
        IAccessible *client = nullptr;
        if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible,
                                              reinterpret_cast<void **>(&client))) ||
            client == nullptr)
            continue;
        ObjectText read = readObject(*client, self);
        client->Release();
        if (classOf(window) == L"#32770") {
            if (read.description.empty())
                read.description = messageBoxText(window);
            return read;
        }
        if (read.role == ROLE_SYSTEM_DIALOG)
            return read;
    }
    return {};
}

void CALLBACK told(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG child, DWORD /*thread*/,
                   DWORD /*time*/)
{
    if (window == nullptr || !ofTheProgram(window))
        return;
    const char *kind = event == EVENT_OBJECT_FOCUS ? "focus" : "live";
    IAccessible *accessible = nullptr;
    VARIANT self{};
    const HRESULT found = AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &accessible, &self);
    if (FAILED(found) || accessible == nullptr) {
        char why[96];
        std::snprintf(why, sizeof why, "%s\t(unread: AccessibleObjectFromEvent 0x%08lx)\n", kind,
                      static_cast<unsigned long>(found));
        printLine(why);
        return;
    }
    const ObjectText read = readObject(*accessible, self);
    accessible->Release();
    const ObjectText dialog = dialogOf(window);
    VariantClear(&self);
    printLine(std::string(kind) + '\t' + std::to_string(read.role) + '\t' + utf8(read.name) + '\t' + utf8(read.value) +
              '\t' + utf8(classOf(window)) + '\t' + utf8(selectedText(window)) + '\t' + utf8(dialog.name) + '\t' +
              utf8(dialog.description) + '\n');
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fputs("usage: winevent_hook.exe PROGRAM\n", stderr);
        return 2;
    }
    program = argv[1];
    // The objects are read in this thread, where the hook's events come.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fputs("winevent_hook.exe: no COM\n", stderr);
        return 1;
    }
    // The focus and a live region's change.
    const DWORD heard[] = {EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED};
    HWINEVENTHOOK hooks[2] = {};
    for (int i = 0; i < 2; ++i) {
        hooks[i] = SetWinEventHook(heard[i], heard[i], nullptr, told, 0, 0, WINEVENT_OUTOFCONTEXT);
        if (hooks[i] == nullptr) {
            std::fputs("winevent_hook.exe: no hook\n", stderr);
            CoUninitialize();
            return 1;
        }
    }
    std::puts("ready");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    for (HWINEVENTHOOK hook : hooks)
        UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}

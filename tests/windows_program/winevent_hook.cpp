// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the announcements a Windows screen reader is told of, as it learns
// of them and reads them: an out-of-context WinEvent hook on
// EVENT_OBJECT_LIVEREGIONCHANGED of every process, which reads the object
// the event names through Microsoft Active Accessibility, as a screen reader
// does. "ready" once hooked, then a line for each event until it is stopped:
// "live NAME<tab>VALUE", the object's name and value as read (tabs and line
// breaks written as \t and \n), in UTF-8; or "live (unread: WHY)" where the
// object could not be read.
// usage: winevent_hook.exe

#include <windows.h>

#include <oleacc.h>

#include "msaa_text.h"

#include <cstdio>
#include <string>

namespace {

void printLine(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void CALLBACK told(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object, LONG child, DWORD /*thread*/,
                   DWORD /*time*/)
{
    IAccessible *accessible = nullptr;
    VARIANT self{};
    const HRESULT found = AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &accessible, &self);
    if (FAILED(found) || accessible == nullptr) {
        char why[96];
        std::snprintf(why, sizeof why, "live (unread: AccessibleObjectFromEvent 0x%08lx)\n",
                      static_cast<unsigned long>(found));
        printLine(why);
        return;
    }
    BSTR name = nullptr;
    const HRESULT nameResult = accessible->get_accName(self, &name);
    BSTR value = nullptr;
    const HRESULT valueResult = accessible->get_accValue(self, &value);
    accessible->Release();
    VariantClear(&self);
    printLine("live " + utf8(propertyText(nameResult, name)) + '\t' + utf8(propertyText(valueResult, value)) + '\n');
}

} // namespace

int main()
{
    // The objects are read in this thread, where the hook's events come.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fputs("winevent_hook.exe: no COM\n", stderr);
        return 1;
    }
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                               told, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) {
        std::fputs("winevent_hook.exe: no hook\n", stderr);
        CoUninitialize();
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}

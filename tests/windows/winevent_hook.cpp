// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the announcements a Windows screen reader is told of, as it learns
// of them: an out-of-context WinEvent hook on EVENT_OBJECT_LIVEREGIONCHANGED
// of every process. "ready" once hooked, then "live WINDOW OBJECT CHILD" a
// line for each event, until it is stopped.
// usage: winevent_hook.exe

#include <windows.h>

#include <cstdio>

namespace {

void CALLBACK told(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object, LONG child, DWORD /*thread*/,
                   DWORD /*time*/)
{
    std::printf("live %p %ld %ld\n", static_cast<void *>(window), object, child);
    std::fflush(stdout);
}

} // namespace

int main()
{
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                               told, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) {
        std::fputs("winevent_hook.exe: no hook\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    UnhookWinEvent(hook);
    return 0;
}

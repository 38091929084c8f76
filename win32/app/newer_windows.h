// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What Windows versions after Windows 7 SP1 add that the program uses: each
// function looked up once, at its first use, in Windows' own DLLs, and a
// fallback where the Windows it runs on lacks it. So the program starts on
// Windows 7 (the build declares nothing newer) and loses nothing on 10 and 11:
// - Windows 10 1607 and later: a window's own DPI (per-monitor v2, as the
//   manifest asks from 1703), frames and metrics at any DPI;
// - Windows 8.1: the DPI of the window's monitor (shcore's GetDpiForMonitor,
//   per-monitor v1), frames and metrics at the system's DPI, scaled;
// - Windows 7 and 8: the system's DPI (the screen's LOGPIXELSX) for every
//   window.
// It also holds the one way the program loads a DLL of Windows
// (loadSystemLibrary).

#include <windows.h>

namespace win32 {

// WM_GETDPISCALEDSIZE (Windows 10 1703), sent to per-monitor v2 windows alone.
constexpr UINT WmGetDpiScaledSize = 0x02E4;
// EVENT_OBJECT_LIVEREGIONCHANGED (Windows 8); an older Windows passes it on,
// as any event, to the WinEvent hooks whose range holds it.
constexpr DWORD EventObjectLiveRegionChanged = 0x8019;

// The system's DPI: GetDpiForSystem, else the screen's LOGPIXELSX.
UINT systemDpi();

// The DPI `window` is drawn at: GetDpiForWindow, else GetDpiForMonitor of its
// monitor, else the system's.
UINT windowDpi(HWND window);

// Turns `rect`, a client area, into the rectangle of the window around it,
// for its styles (no menu) at `dpi`: AdjustWindowRectExForDpi, else
// AdjustWindowRectEx, the frame an older Windows draws at the system's DPI
// whatever the window's.
bool adjustWindowRectForDpi(RECT &rect, DWORD style, DWORD extendedStyle, UINT dpi);

// A system metric (SM_CXSMICON, ...) at `dpi`: GetSystemMetricsForDpi, else
// GetSystemMetrics, which is the system DPI's, scaled to `dpi`.
int systemMetricForDpi(int index, UINT dpi);

// Loads `name`, a DLL of Windows, from the system folder alone (never the
// program's or the current folder): LoadLibraryExW with
// LOAD_LIBRARY_SEARCH_SYSTEM32, else, where Windows refuses that flag as
// invalid (Windows 7 without update KB2533623), by its full path in the
// system folder. Null where it cannot be loaded.
HMODULE loadSystemLibrary(const wchar_t *name);

// Where the functions above are found: `function` of the DLL `library` (as
// loadSystemLibrary takes it), null where Windows lacks either.
using Resolver = FARPROC (*)(const wchar_t *library, const char *function);
// The resolver of the program: GetProcAddress in the DLL loadSystemLibrary
// loads.
FARPROC systemFunction(const wchar_t *library, const char *function);
// From now on, the functions are looked up again, through `resolver` (tests
// play an older Windows with one that finds nothing newer than it).
void resolveWith(Resolver resolver);

// How loadSystemLibrary calls Windows' loader: LoadLibraryExW, or (tests) a
// loader that refuses what an older Windows refuses.
using LibraryLoader = HMODULE(WINAPI *)(LPCWSTR name, HANDLE file, DWORD flags);
void loadWith(LibraryLoader loader);

} // namespace win32

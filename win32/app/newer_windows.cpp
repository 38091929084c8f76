// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/app/newer_windows.h"

#include <optional>
#include <string>

namespace win32 {

namespace {

// The functions' types, as the headers of Windows 10 declare them.
using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
using GetDpiForSystemFunction = UINT(WINAPI *)();
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI *)(int, UINT);
using GetDpiForMonitorFunction = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
// MONITOR_DPI_TYPE's MDT_EFFECTIVE_DPI: the DPI the monitor's scale gives.
constexpr int EffectiveDpi = 0;

Resolver currentResolver = systemFunction;
LibraryLoader currentLoader = LoadLibraryExW;

template <typename Function> Function find(const wchar_t *library, const char *name)
{
    // The address is cast through the generic function type, which converts
    // to any other function type.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(currentResolver(library, name)));
}

// What Windows 10 1607's user32 adds, looked up together.
struct Windows10
{
    GetDpiForWindowFunction getDpiForWindow = find<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    GetDpiForSystemFunction getDpiForSystem = find<GetDpiForSystemFunction>(L"user32.dll", "GetDpiForSystem");
    AdjustWindowRectExForDpiFunction adjustWindowRectExForDpi =
        find<AdjustWindowRectExForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    GetSystemMetricsForDpiFunction getSystemMetricsForDpi =
        find<GetSystemMetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
};

// Each group of functions is looked up at its first use: shcore.dll is
// loaded only where user32 does not know a window's DPI.
struct Found
{
    std::optional<Windows10> windows10;
    std::optional<GetDpiForMonitorFunction> getDpiForMonitor;
};
Found found;

const Windows10 &windows10()
{
    if (!found.windows10)
        found.windows10.emplace();
    return *found.windows10;
}

GetDpiForMonitorFunction getDpiForMonitor()
{
    if (!found.getDpiForMonitor)
        found.getDpiForMonitor = find<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    return *found.getDpiForMonitor;
}

} // namespace

UINT systemDpi()
{
    if (const auto function = windows10().getDpiForSystem)
        return function();
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? UINT(dpi) : 96;
}

UINT windowDpi(HWND window)
{
    if (const auto function = windows10().getDpiForWindow)
        return function(window);
    if (const auto function = getDpiForMonitor()) {
        UINT x = 0;
        UINT y = 0;
        if (SUCCEEDED(function(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), EffectiveDpi, &x, &y)) && x > 0)
            return x;
    }
    return systemDpi();
}

bool adjustWindowRectForDpi(RECT &rect, DWORD style, DWORD extendedStyle, UINT dpi)
{
    if (const auto function = windows10().adjustWindowRectExForDpi)
        return function(&rect, style, FALSE, extendedStyle, dpi) != FALSE;
    return AdjustWindowRectEx(&rect, style, FALSE, extendedStyle) != FALSE;
}

int systemMetricForDpi(int index, UINT dpi)
{
    if (const auto function = windows10().getSystemMetricsForDpi)
        return function(index, dpi);
    return MulDiv(GetSystemMetrics(index), int(dpi), int(systemDpi()));
}

HMODULE loadSystemLibrary(const wchar_t *name)
{
    if (HMODULE module = currentLoader(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return module;
    if (GetLastError() != ERROR_INVALID_PARAMETER)
        return nullptr;
    wchar_t folder[MAX_PATH] = L"";
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    // With the altered search path, Windows looks for the DLLs it needs in
    // its own folder, the system folder, first.
    const std::wstring path = std::wstring(folder, length) + L'\\' + name;
    return currentLoader(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

FARPROC systemFunction(const wchar_t *library, const char *function)
{
    // A DLL the process has loaded already (user32) is not loaded again.
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr)
        module = loadSystemLibrary(library);
    return module != nullptr ? GetProcAddress(module, function) : nullptr;
}

void resolveWith(Resolver resolver)
{
    currentResolver = resolver;
    found = {};
}

void loadWith(LibraryLoader loader)
{
    currentLoader = loader;
}

} // namespace win32

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows floor for the start-up benchmark: a plain Win32 window with the
// main window's controls (the same form: places, texts) in Windows' default
// font, with the program's manifest and nothing else of the program's own: no
// scaling to the DPI, carried font, hints, colours or screen reader's traits.

#include "core/forms/layouts.h"

#include <windows.h>

#include <string>

namespace {

std::wstring wide(std::string_view text)
{
    std::wstring converted(std::size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0)),
                           L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), converted.data(), int(converted.size()));
    return converted;
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Floor";
    RegisterClassW(&windowClass);
    const forms::Form &form = forms::mainWindow;
    RECT frame{0, 0, form.geometry.width, form.geometry.height};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&frame, style, FALSE);
    HWND window =
        CreateWindowW(L"Floor", L"Квармель", style, form.geometry.x, form.geometry.y, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    for (const forms::Control &control : form.controls) {
        const wchar_t *kind = control.kind == forms::Kind::Field    ? L"EDIT"
                              : control.kind == forms::Kind::Button ? L"BUTTON"
                                                                    : L"STATIC";
        if (control.kind == forms::Kind::Panel)
            continue;
        CreateWindowW(kind, wide(control.text).c_str(), WS_CHILD | WS_VISIBLE, control.geometry.x, control.geometry.y,
                      control.geometry.width, control.geometry.height, window, nullptr, instance, nullptr);
    }
    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

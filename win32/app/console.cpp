// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/app/console.h"

#include "win32/app/text.h"

#include <windows.h>

namespace win32 {

namespace {

// The handle for standard output or error: the one the program was given (a
// file, a pipe, a console), else the console of the program that started it.
HANDLE standardHandle(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        return handle;
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!attached)
        return nullptr;
    handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    SetStdHandle(which, handle);
    return handle;
}

void write(DWORD which, std::string_view text)
{
    HANDLE handle = standardHandle(which);
    if (handle == nullptr || text.empty())
        return;
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode) != FALSE) {
        const std::wstring converted = wide(text);
        WriteConsoleW(handle, converted.data(), DWORD(converted.size()), &written, nullptr);
        return;
    }
    WriteFile(handle, text.data(), DWORD(text.size()), &written, nullptr);
}

} // namespace

void writeOut(std::string_view utf8)
{
    write(STD_OUTPUT_HANDLE, utf8);
}

void writeError(std::string_view utf8)
{
    write(STD_ERROR_HANDLE, utf8);
}

} // namespace win32

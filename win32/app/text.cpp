// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/app/text.h"

#include <windows.h>

namespace win32 {

std::wstring wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    // The first call only counts, the second converts into a string of that size. The length is
    // passed explicitly, so no terminating null is counted: the 4 bytes of "Кв" give 2 units.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring converted(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), converted.data(), size);
    return converted;
}

std::string utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string converted(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), converted.data(), size, nullptr, nullptr);
    return converted;
}

std::wstring windowsLines(std::wstring_view text)
{
    std::wstring lines;
    lines.reserve(text.size());
    for (const wchar_t c : text) {
        // Expects bare "\n": "a\nb" becomes "a\r\nb", while a "\r" already there is kept and a
        // second one added.
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    return lines;
}

std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length) + 1, L'\0');
    // Windows may report a length above the real one, so the text is cut to the count actually
    // copied.
    text.resize(std::size_t(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

} // namespace win32

// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts the tests' MSAA client and WinEvent hook print: UTF-8, an
// object's property on one line.

#include <windows.h>

#include <string>

inline std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// A text property's value, freed: empty where there is none. Tabs and line
// breaks are written as \t and \n, so that an object stays one line.
inline std::wstring propertyText(HRESULT result, BSTR value)
{
    std::wstring read;
    if (SUCCEEDED(result) && value != nullptr) {
        for (const wchar_t *c = value; *c != 0; ++c) {
            if (*c == L'\t')
                read += L"\\t";
            else if (*c == L'\n')
                read += L"\\n";
            else if (*c != L'\r')
                read += *c;
        }
    }
    SysFreeString(value);
    return read;
}

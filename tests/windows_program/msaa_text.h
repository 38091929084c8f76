// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts the tests' MSAA client and WinEvent hook print: UTF-8, an
// object's property on one line; and what they read of an object.

#include <windows.h>

#include <oleacc.h>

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

// A text as one line: tabs and line breaks written as \t and \n.
inline std::wstring oneLine(const std::wstring &text)
{
    std::wstring line;
    for (const wchar_t c : text) {
        if (c == L'\t')
            line += L"\\t";
        else if (c == L'\n')
            line += L"\\n";
        else if (c != L'\r')
            line += c;
    }
    return line;
}

// A text property's value, freed, as one line: empty where there is none.
inline std::wstring propertyText(HRESULT result, BSTR value)
{
    std::wstring read;
    if (SUCCEEDED(result) && value != nullptr)
        read = oneLine(value);
    SysFreeString(value);
    return read;
}

// What a screen reader reads of an object (`child` of `object`), each text
// as one line; the role is MSAA's number, -1 where it gives none.
struct ObjectText
{
    long role = -1;
    std::wstring name;
    std::wstring value;
    std::wstring description;
    std::wstring shortcut;
};

inline ObjectText readObject(IAccessible &object, VARIANT child)
{
    ObjectText read;
    VARIANT role{};
    if (SUCCEEDED(object.get_accRole(child, &role)) && role.vt == VT_I4)
        read.role = role.lVal;
    VariantClear(&role);
    BSTR text = nullptr;
    HRESULT result = object.get_accName(child, &text);
    read.name = propertyText(result, text);
    text = nullptr;
    result = object.get_accValue(child, &text);
    read.value = propertyText(result, text);
    text = nullptr;
    result = object.get_accDescription(child, &text);
    read.description = propertyText(result, text);
    text = nullptr;
    result = object.get_accKeyboardShortcut(child, &text);
    read.shortcut = propertyText(result, text);
    return read;
}

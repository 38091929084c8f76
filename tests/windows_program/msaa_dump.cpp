// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what a Windows screen reader reads of a window, through Microsoft
// Active Accessibility from another process: a line for the window's client
// object and each object below it,
// "ROLE<tab>NAME<tab>VALUE<tab>CLASS<tab>DESCRIPTION<tab>SHORTCUT" (ROLE the
// MSAA role's number, CLASS the window class of the control that answers,
// SHORTCUT its keyboard shortcut), in UTF-8. A child that is a window object
// is read through its client object, as screen readers read it.
// usage: msaa_dump.exe CAPTION   (the top-level window so captioned that is
// not a message box)

#include <windows.h>

#include <oleacc.h>

#include "msaa_text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void print(IAccessible &object, HWND window)
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const ObjectText read = readObject(object, self);
    wchar_t className[64] = L"";
    if (window != nullptr)
        GetClassNameW(window, className, 64);
    const std::string line = std::to_string(read.role) + '\t' + utf8(read.name) + '\t' + utf8(read.value) + '\t' +
                             utf8(className) + '\t' + utf8(read.description) + '\t' + utf8(read.shortcut) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// The object that answers for `object`: a window object's client object.
IAccessible *answering(IAccessible *object)
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    const HRESULT result = object->get_accRole(self, &role);
    const bool windowObject = FAILED(result) || (role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_WINDOW);
    VariantClear(&role);
    HWND window = nullptr;
    if (!windowObject || FAILED(WindowFromAccessibleObject(object, &window)) || window == nullptr)
        return object;
    IAccessible *client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void **>(&client))))
        return object;
    object->Release();
    return client;
}

void walk(IAccessible *object, int depth)
{
    HWND window = nullptr;
    WindowFromAccessibleObject(object, &window);
    print(*object, window);
    long count = 0;
    if (depth > 8 || FAILED(object->get_accChildCount(&count)) || count <= 0)
        return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long obtained = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &obtained)))
        return;
    for (long i = 0; i < obtained; ++i) {
        VARIANT &child = children[std::size_t(i)];
        if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
            IAccessible *accessible = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&accessible)))) {
                accessible = answering(accessible);
                walk(accessible, depth + 1);
                accessible->Release();
            }
        }
        VariantClear(&child);
    }
}

struct Search
{
    const wchar_t *caption;
    HWND found;
};

BOOL CALLBACK matching(HWND window, LPARAM parameter)
{
    auto &search = *reinterpret_cast<Search *>(parameter);
    wchar_t caption[256] = L"";
    wchar_t className[64] = L"";
    GetWindowTextW(window, caption, 256);
    GetClassNameW(window, className, 64);
    if (IsWindowVisible(window) && std::wstring(caption) == search.caption && std::wstring(className) != L"#32770") {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fputs("usage: msaa_dump.exe CAPTION\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Search search{argv[1], nullptr};
    EnumWindows(matching, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        std::fputs("msaa_dump.exe: no such window\n", stderr);
        return 1;
    }
    IAccessible *client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(search.found, DWORD(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void **>(&client)))) {
        std::fputs("msaa_dump.exe: the window gives no accessible object\n", stderr);
        return 1;
    }
    walk(client, 0);
    client->Release();
    std::fflush(stdout);
    CoUninitialize();
    return 0;
}

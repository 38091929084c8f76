// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace win32 {

// The forms' font, FreeSans, from the program's resources (FREESANS), for
// this process alone, while this lives: the forms look the same whatever
// fonts the system has. Made before any font is asked for by that name.
class FormsFont
{
public:
    explicit FormsFont(HINSTANCE instance);
    ~FormsFont();

    FormsFont(const FormsFont &) = delete;
    FormsFont &operator=(const FormsFont &) = delete;

private:
    HANDLE m_font = nullptr;
};

} // namespace win32

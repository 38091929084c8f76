// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/app/forms_font.h"

namespace win32 {

FormsFont::FormsFont(HINSTANCE instance)
{
    HRSRC resource = FindResourceW(instance, L"FREESANS", MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (resource == nullptr)
        return;
    DWORD fonts = 0;
    // The handle stays null when the resource is missing or Windows refuses the font, and the
    // destructor then has nothing to remove.
    m_font = AddFontMemResourceEx(LockResource(LoadResource(instance, resource)), SizeofResource(instance, resource),
                                  nullptr, &fonts);
}

FormsFont::~FormsFont()
{
    if (m_font != nullptr)
        RemoveFontMemResourceEx(m_font);
}

} // namespace win32

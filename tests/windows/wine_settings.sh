# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Settings of the Windows tests' Wine prefix (WINEPREFIX), sourced by the
# scripts that change them: each takes effect from the next program started,
# Wine being stopped first.

# set_dpi DPI: the display's dots per inch, as Windows' LogPixels.
set_dpi() {
    wineserver -k 2>/dev/null
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver --wait
}

# The registry's list of installed fonts, as Windows keeps it.
fonts_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'

# add_font FILE NAME: a font installed as Windows installs its own: the file in
# the Fonts folder, its name (as "MS Sans Serif 8,10,12,14,18,24") in the
# registry.
add_font() {
    wineserver -k 2>/dev/null
    cp "$1" "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add "$fonts_key" /v "$2" /t REG_SZ /d "${1##*/}" /f >/dev/null 2>&1
    wineserver --wait
}

# remove_font FILE NAME: the font added by add_font, taken away.
remove_font() {
    wineserver -k 2>/dev/null
    rm -f "$WINEPREFIX/drive_c/windows/Fonts/${1##*/}"
    wine reg delete "$fonts_key" /v "$2" /f >/dev/null 2>&1
    wineserver --wait
}

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the Windows tests share, sourced after tests/e2e/checks.sh: settings
# of their Wine prefix (WINEPREFIX), each taking effect from the next program
# started, Wine being stopped first; and the widget tests' layout cases run
# again under Wine.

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

# check_layout_cases WHAT FOLDER_OF_THE_WIDGET_TESTS: the widget tests' layout
# cases (TOLVIK_LAYOUT_CASES, as tests/CMakeLists.txt lists them) under Wine,
# a check for each test.
check_layout_cases() {
    local tests cases name log
    log=$(mktemp)
    IFS=, read -r -a tests <<<"${TOLVIK_LAYOUT_CASES:?}"
    for cases in "${tests[@]}"; do
        read -r name cases <<<"$cases"
        # shellcheck disable=SC2086
        "$(dirname "${BASH_SOURCE[0]}")/wine_qtest.sh" "$2/$name.exe" $cases >"$log" 2>&1
        check "$1: $name's layout cases" 0 "$?"
        grep -E '^(FAIL|   (Loc|Actual|Expected))' "$log"
    done
    rm -f "$log"
}

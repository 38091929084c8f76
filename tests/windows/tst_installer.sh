#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer and the portable zip, made by cpack from the Windows
# build: the installer installs silently into Program Files with a Start-menu
# shortcut "Квармель" and an entry in the installed programs; the program
# starts from its shortcut; the uninstaller removes every file. Run inside
# x_session.sh, with WINEPREFIX set. usage: tst_installer.sh BUILD_DIR
set -uo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/checks.sh
. "$here/../e2e/checks.sh"
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

(cd "$build" && cpack -G "NSIS;ZIP" -B "$work" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    echo "FAIL!  : cpack made no installer"
    exit 1
}
installer=$(find "$work" -maxdepth 1 -name 'tolvik-*-windows-x64.exe' | head -1)
zip=$(find "$work" -maxdepth 1 -name 'tolvik-*-windows-x64.zip' | head -1)
check "an installer" yes "$([ -f "$installer" ] && echo yes || echo no)"
check "a zip" yes "$([ -f "$zip" ] && echo yes || echo no)"

# The zip: the one program, its licences, the note on the source.
files=$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | sort | tr '\n' ' ')
check "the zip's files" "README.txt licenses/Font-exception-2.0.txt licenses/GPL-3.0-or-later.txt licenses/LGPL-3 licenses/Qt-copyright.txt tolvik.exe " "$files"

# A silent install.
wine "$installer" /S
wineserver --wait
installed="$WINEPREFIX/drive_c/Program Files/Tolvik"
check "tolvik.exe in Program Files" yes "$([ -f "$installed/tolvik.exe" ] && echo yes || echo no)"
check "the licences beside it" yes "$([ -f "$installed/licenses/GPL-3.0-or-later.txt" ] && [ -f "$installed/licenses/LGPL-3" ] && echo yes || echo no)"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Квармель.lnk' | head -1)
check "a Start-menu shortcut named Квармель" yes "$([ -n "$shortcut" ] && echo yes || echo no)"
entry=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvik' 2>/dev/null | tr -d '\r')
check "installed programs: its name" yes "$(grep -q 'DisplayName.*Квармель' <<<"$entry" && echo yes || echo no)"
check "installed programs: its version" yes "$(grep -q 'DisplayVersion.*1\.0\.0' <<<"$entry" && echo yes || echo no)"
check "installed programs: its publisher" yes "$(grep -q 'Publisher.*Tolvik team' <<<"$entry" && echo yes || echo no)"

# The program from its shortcut.
if [ -n "$shortcut" ]; then
    wine start /unix "$shortcut" &
    if main=$(wait_window "Квармель"); then
        check "the program starts from its shortcut" yes yes
        xdotool key --window "$main" Return # Exit has the focus
        wait_for eval "! window_named 'Квармель' >/dev/null"
    else
        check "the program starts from its shortcut" yes no
    fi
fi

# A silent uninstall leaves nothing behind.
wine "$installed/Uninstall.exe" /S
wait_for eval "[ ! -e \"$installed/tolvik.exe\" ]"
wineserver --wait
check "nothing left in Program Files" "" "$(find "$installed" -type f 2>/dev/null)"
check "the shortcut removed" "" "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Квармель.lnk')"
check "the installed programs' entry removed" 1 "$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvik' >/dev/null 2>&1; echo $?)"

finish

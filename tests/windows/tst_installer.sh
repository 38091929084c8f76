#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer and the portable zip, made by cpack from the Windows
# build: the installer installs silently into Program Files with a Start-menu
# shortcut named with the title and an entry in the installed programs; the program
# starts from its shortcut's target; the uninstaller removes every file. Run
# inside x_session.sh, with WINEPREFIX set. usage: tst_installer.sh BUILD_DIR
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

# Waits for every Windows program of the prefix to end, for a generous time.
wait_wine() { timeout 300 wineserver --wait; }

# A silent install.
timeout 300 wine "$installer" /S
wait_wine
installed="$WINEPREFIX/drive_c/Program Files/Tolvik"
check "tolvik.exe in Program Files" yes "$([ -f "$installed/tolvik.exe" ] && echo yes || echo no)"
check "the licences beside it" yes "$([ -f "$installed/licenses/GPL-3.0-or-later.txt" ] && [ -f "$installed/licenses/LGPL-3" ] && echo yes || echo no)"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name "$TOLVIK_TITLE.lnk" | head -1)
check "a Start-menu shortcut named $TOLVIK_TITLE" yes "$([ -n "$shortcut" ] && echo yes || echo no)"
# The installed programs' entry, exported (regedit writes UTF-16: the name is Russian).
uninstall_key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvik'
timeout 300 wine regedit /E "$(winepath --windows "$work/entry.reg")" "$uninstall_key"
entry=$(iconv -f UTF-16 -t UTF-8 "$work/entry.reg" 2>/dev/null | tr -d '\r')
check "installed programs: its name" "\"DisplayName\"=\"$TOLVIK_TITLE\"" "$(grep '^"DisplayName"' <<<"$entry")"
check "installed programs: its version" "\"DisplayVersion\"=\"$TOLVIK_VERSION\"" "$(grep '^"DisplayVersion"' <<<"$entry")"
check "installed programs: its publisher" "\"Publisher\"=\"$TOLVIK_AUTHORS\"" "$(grep '^"Publisher"' <<<"$entry")"

# The program from its shortcut's target (its path, as Windows reads it, is
# in the shortcut's own bytes).
if [ -n "$shortcut" ]; then
    target=$(strings "$shortcut" | grep -i -m 1 '^[A-Z]:\\.*\\tolvik\.exe$')
    check "the shortcut's target" 'C:\Program Files\Tolvik\tolvik.exe' "$target"
    timeout 300 wine "$target" &
    pid=$!
    if main=$(wait_window "$TOLVIK_TITLE"); then
        check "the program starts from its shortcut" yes yes
        wait_for is_active "$main"
        xdotool key Return # Exit has the focus
        check "Enter on Exit closes the window" yes \
            "$(wait_for eval "! window_named '$TOLVIK_TITLE' >/dev/null" && echo yes || echo no)"
        wait_exit
        check "the program ends with exit code 0" 0 "$code"
    else
        check "the program starts from its shortcut" yes no
    fi
fi

# A silent uninstall leaves nothing behind.
timeout 300 wine "$installed/Uninstall.exe" /S
wait_for eval "[ ! -e \"$installed/tolvik.exe\" ]"
wait_wine
check "nothing left in Program Files" "" "$(find "$installed" -type f 2>/dev/null)"
check "the shortcut removed" "" "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name "$TOLVIK_TITLE.lnk")"
check "the installed programs' entry removed" 1 "$(wine reg query "$uninstall_key" >/dev/null 2>&1; echo $?)"

finish

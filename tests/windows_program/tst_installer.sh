#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer and the portable zip, made by cpack from a Windows
# build, of the 64-bit program or the 32-bit one. The installer's version
# resource and DPI awareness. Silent installs, each checked in the registry
# and the file tree: for the current user (the default), installed twice
# (one copy, one entry), then into a folder whose parents do not exist yet
# (/D=), which takes the place of the first copy; for all users (/AllUsers),
# in the Program Files folder and registry view of the program's
# architecture. With --over, the same over an install of the other
# architecture's installer, for the current user and for all users: it takes
# that copy's place. Each is uninstalled silently by its entry's
# QuietUninstallString, leaving the prefix's files and registry as they were
# before. The program starts from its shortcut's target. On a Windows older
# than 7 SP1 (Wine set to Windows XP, in a prefix of its own) it installs
# nothing: silently, it ends with a non-zero code; else it tells why in a
# box, and ends so once that is closed. On Windows 7 SP1 it installs. Run
# inside x_session.sh, with WINEPREFIX set.
# usage: tst_installer.sh BUILD_DIR x64|x86 [--over OTHER_BUILD_DIR x64|x86]
set -uo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/checks.sh
. "$here/../support/checks.sh"
# shellcheck source=architecture.sh
. "$here/architecture.sh" "$2" || exit 1
over_build=
if [ "${3:-}" = --over ]; then
    over_build=${4:?usage: tst_installer.sh BUILD_DIR x64|x86 [--over OTHER_BUILD_DIR x64|x86]}
    over_architecture=${5:?usage: tst_installer.sh BUILD_DIR x64|x86 [--over OTHER_BUILD_DIR x64|x86]}
fi
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; WINEPREFIX=$work/windows-xp wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

# packages BUILD_DIR FOLDER: a build's installer and zip, made by cpack in FOLDER.
packages() {
    mkdir -p "$2"
    (cd "$1" && cpack -G "NSIS;ZIP" -B "$2" >"$2/cpack.log" 2>&1) || {
        cat "$2/cpack.log"
        echo "FAIL!  : cpack made no installer in $1"
        exit 1
    }
}
packages "$build" "$work"
installer=$work/tolvik-$TOLVIK_VERSION-windows-$architecture.exe
zip=$work/tolvik-$TOLVIK_VERSION-windows-$architecture.zip
check "an installer" yes "$([ -f "$installer" ] && echo yes || echo no)"
check "a zip" yes "$([ -f "$zip" ] && echo yes || echo no)"

# The zip: the one program, its licences, the note on what it is and where
# its source is.
files=$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | sort | tr '\n' ' ')
check "the zip's files" "README.txt licenses/Font-exception-2.0.txt licenses/GPL-3.0-or-later.txt licenses/MinGW-w64-copyright.txt tolvik.exe " "$files"

# version_of EXE LANGUAGE KEY: a string of an executable's version resource
# in a language (0409 English, 0419 Russian), whatever its code page.
version_of() { "$here/pe_resources.py" version "$1" | sed -n "s/^$2[0-9a-f]\{4\} $3=//p"; }
# check_version WHAT EXE: the product's version resource, in English and Russian.
check_version() {
    local language
    for language in 0409 0419; do
        check "$1: product name ($language)" "$TOLVIK_TITLE" "$(version_of "$2" $language ProductName)"
        check "$1: product version ($language)" "$TOLVIK_VERSION" "$(version_of "$2" $language ProductVersion)"
        check "$1: company ($language)" "$TOLVIK_AUTHORS" "$(version_of "$2" $language CompanyName)"
        check "$1: copyright ($language)" "© $TOLVIK_COPYRIGHT. GPL-3.0-or-later" \
            "$(version_of "$2" $language LegalCopyright)"
    done
    check "$1: file version" "FileVersion $TOLVIK_VERSION.0" "$("$here/pe_resources.py" version "$2" | grep '^FileVersion')"
}
check_version "the installer" "$installer"
check "the installer: its description in English" "$TOLVIK_TITLE $TOLVIK_VERSION Setup" \
    "$(version_of "$installer" 0409 FileDescription)"
check "the installer: DPI aware, drawn sharp at 150 and 200 %" yes \
    "$("$here/pe_resources.py" manifest "$installer" | grep -q '>true</dpiAware>' && echo yes || echo no)"
check "the installer: administrator rights asked of administrators alone" yes \
    "$("$here/pe_resources.py" manifest "$installer" | grep -q 'level="highestAvailable"' && echo yes || echo no)"

# Waits for every Windows program of the prefix to end, for a generous time.
wait_wine() { timeout 300 wineserver --wait; }
unix_path() { winepath --unix "$1" 2>/dev/null; }
# A folder of Windows' own, as a Unix path: windows_folder LOCALAPPDATA.
windows_folder() { unix_path "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
local_programs=$(windows_folder LOCALAPPDATA)/Programs
user_start_menu=$(windows_folder APPDATA)/Microsoft/Windows/Start\ Menu/Programs
common_start_menu=$(windows_folder ProgramData)/Microsoft/Windows/Start\ Menu/Programs
program_files=$(windows_folder "$program_files_variable")
for folder in "$local_programs" "$user_start_menu" "$common_start_menu" "$program_files"; do
    check "a folder of Windows: $folder" yes "$([ -n "$folder" ] && echo yes || echo no)"
done

# The registry view the installer writes its entries in: its program's
# architecture's (64: the 64-bit one's; 32: the Wow6432Node keys). Read by
# reg's /reg: option: where Wine's 32-bit loader is installed, `wine reg`
# runs as 32-bit and sees the 32-bit view by default.
view=$registry_view
export_key() { # export_key KEY FILE [VIEW]: the key in the installer's view (or VIEW), as a .reg file (UTF-16)
    wine reg export "$1" "$(winepath --windows "$2")" /y "/reg:${3:-$view}" >/dev/null 2>&1
}

# The prefix as files and registry, for "nothing left behind": every file and
# folder of drive C but Wine's own Windows folder, and the registry's
# software keys of the machine and the user (the 64-bit view, whose software
# key holds the 32-bit one as its Wow6432Node), but Wine's fonts.
snapshot() { # snapshot FILE
    wait_wine
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort) >"$1"
    local hive
    for hive in 'HKEY_LOCAL_MACHINE\Software' 'HKEY_CURRENT_USER\Software'; do
        wine reg export "$hive" "$(winepath --windows "$work/hive.reg")" /y /reg:64 >/dev/null 2>&1
        # Left out: Wine's record of the system's fonts (CurrentVersion\Fonts),
        # which Wine writes into a view when a program of that view's
        # architecture first draws text.
        iconv -f UTF-16 -t UTF-8 "$work/hive.reg" | tr -d '\r' |
            awk '/^\[/ { fonts = /\\CurrentVersion\\Fonts\]$/ } !fonts' >>"$1"
    done
    wait_wine
}
# The uninstall entry, in reg's export, as "NAME=VALUE" lines.
entry_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvik'
entry() { # entry HKEY_LOCAL_MACHINE|HKEY_CURRENT_USER [VIEW]
    rm -f "$work/entry.reg"
    export_key "$1\\$entry_key" "$work/entry.reg" "${2:-}"
    wait_wine
    [ -f "$work/entry.reg" ] || return 0
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' | sed -n 's/^"\([^"]*\)"=\(.*\)$/\1=\2/p' |
        sed 's/=dword:0*\([0-9a-f]\)/=dword:\1/; s/\\\\/\\/g'
}
value_of() { # value_of NAME ENTRY: a value of the entry, without the quotes around a string
    local line
    line=$(grep -m 1 "^$1=" <<<"$2")
    line=${line#*=}
    [[ $line == \"*\" ]] && line=${line:1:-1}
    printf '%s' "$line"
}
tree() { (cd "$1" && find . -type f | sort | tr '\n' ' '); }
installed_files="./README.txt ./Uninstall.exe ./licenses/Font-exception-2.0.txt ./licenses/GPL-3.0-or-later.txt ./licenses/MinGW-w64-copyright.txt ./tolvik.exe "

# check_install WHAT FOLDER HIVE START_MENU OTHER_HIVE: the files, the one
# shortcut and the one entry of an install.
check_install() {
    local what=$1 folder=$2 hive=$3 menu=$4 other=$5 values windows_folder size
    check "$what: the files in $folder" "$installed_files" "$(tree "$folder" 2>/dev/null)"
    check "$what: the program for $architecture" "$pe_format" \
        "$(x86_64-w64-mingw32-objdump -f "$folder/tolvik.exe" 2>&1 | sed -n 's/^.*file format //p')"
    check "$what: one shortcut, at the Programs root of the Start menu" "./$TOLVIK_TITLE.lnk" \
        "$(cd "$menu" && find . -name '*.lnk' | grep -i -E 'tolvik|квармель|uninstall')"
    windows_folder=$(winepath --windows "$folder")
    values=$(entry "$hive")
    check "$what: DisplayName" "$TOLVIK_TITLE" "$(value_of DisplayName "$values")"
    check "$what: DisplayVersion" "$TOLVIK_VERSION" "$(value_of DisplayVersion "$values")"
    check "$what: Publisher" "$TOLVIK_AUTHORS" "$(value_of Publisher "$values")"
    check "$what: Contact" "$TOLVIK_CONTACT" "$(value_of Contact "$values")"
    check "$what: HelpLink" "$TOLVIK_BUGS_URL" "$(value_of HelpLink "$values")"
    check "$what: URLInfoAbout" "$TOLVIK_HOMEPAGE" "$(value_of URLInfoAbout "$values")"
    check "$what: InstallLocation" "$windows_folder" "$(value_of InstallLocation "$values")"
    check "$what: DisplayIcon" "$windows_folder\\tolvik.exe" "$(value_of DisplayIcon "$values")"
    check "$what: UninstallString" "\\\"$windows_folder\\Uninstall.exe\\\"" "$(value_of UninstallString "$values")"
    check "$what: QuietUninstallString" "\\\"$windows_folder\\Uninstall.exe\\\" /S" \
        "$(value_of QuietUninstallString "$values")"
    check "$what: NoModify, NoRepair" "dword:1 dword:1" \
        "$(value_of NoModify "$values") $(value_of NoRepair "$values")"
    size=$(du -s -k --apparent-size "$folder" | cut -f 1)
    check "$what: EstimatedSize, in KiB, the folder's" yes \
        "$(awk -v entry=$((16#$(value_of EstimatedSize "$values" | sed 's/^dword://'))) -v size="$size" \
            'BEGIN { exit !(entry >= size - 16 && entry <= size + 16) }' && echo yes || echo "no: $values")"
    check "$what: no entry for the other users" "" "$(entry "$other")"
}

# uninstall WHAT HIVE BEFORE: runs the entry's QuietUninstallString, then
# checks that the prefix is as it was before the install (snapshot BEFORE).
uninstall() {
    local quiet program
    quiet=$(value_of QuietUninstallString "$(entry "$2")")
    program=$(sed -n 's/^\\"\(.*\)\\" \/S$/\1/p' <<<"$quiet")
    check "$1: the quiet uninstall, as its entry gives it" yes "$([ -n "$program" ] && echo yes || echo "no: $quiet")"
    timeout 300 wine "$program" /S
    # The uninstaller ran from a copy in the temporary folder, which Windows
    # removes at its next start: Wine's start does it.
    wait_wine
    timeout 300 wine wineboot --restart
    snapshot "$work/after.txt"
    check "$1: uninstalled, nothing left behind" "" "$(diff "$3" "$work/after.txt" | grep '^[<>]')"
}

snapshot "$work/before.txt"

# --- For the current user, no administrator needed -------------------------
timeout 300 wine "$installer" /S
wait_wine
folder=$local_programs/Tolvik
check_install "per user" "$folder" HKEY_CURRENT_USER "$user_start_menu" HKEY_LOCAL_MACHINE
check_version "the uninstaller" "$folder/Uninstall.exe"
# Installed again over it: the same copy, one entry.
timeout 300 wine "$installer" /S
wait_wine
check_install "per user, installed again" "$folder" HKEY_CURRENT_USER "$user_start_menu" HKEY_LOCAL_MACHINE

# The program from its shortcut's target (its path, as Windows reads it, is
# in the shortcut's own bytes).
shortcut=$user_start_menu/$TOLVIK_TITLE.lnk
if [ -f "$shortcut" ]; then
    target=$(strings "$shortcut" | grep -i -m 1 '^[A-Z]:\\.*\\tolvik\.exe$')
    check "the shortcut's target" "$(winepath --windows "$folder")\\tolvik.exe" "$target"
    start wine "$target"
    check "the program starts from its shortcut" yes yes
    expect "the program's window active" is_active "$main"
    xdotool key Return # Exit has the focus
    expect "Enter on Exit closes the window" eval "! window_named '$TOLVIK_TITLE' >/dev/null"
    wait_exit
    check "the program ends with exit code 0" 0 "$code"
fi

# --- Into a folder whose parents the install makes, over the copy above ----
timeout 300 wine "$installer" /S '/D=C:\Apps\Calculators\Tolvik'
wait_wine
check_install "/D= a new folder" "$WINEPREFIX/drive_c/Apps/Calculators/Tolvik" HKEY_CURRENT_USER \
    "$user_start_menu" HKEY_LOCAL_MACHINE
check "/D= a new folder: the copy installed before removed" "" "$(find "$folder" 2>/dev/null)"
uninstall "/D= a new folder, its parents too" HKEY_CURRENT_USER "$work/before.txt"

# --- For all users, as an administrator asks -------------------------------
timeout 300 wine "$installer" /S /AllUsers
wait_wine
check_install "all users" "$program_files/Tolvik" HKEY_LOCAL_MACHINE "$common_start_menu" HKEY_CURRENT_USER
uninstall "all users" HKEY_LOCAL_MACHINE "$work/before.txt"

# --- Over the other architecture's install ----------------------------------
if [ -n "$over_build" ]; then
    packages "$over_build" "$work/over"
    over_installer=$work/over/tolvik-$TOLVIK_VERSION-windows-$over_architecture.exe
    over_view=$(. "$here/architecture.sh" "$over_architecture" && echo "$registry_view")
    over_program_files=$(windows_folder "$(. "$here/architecture.sh" "$over_architecture" &&
        echo "$program_files_variable")")
    check "over $over_architecture: its installer" yes "$([ -f "$over_installer" ] && echo yes || echo no)"

    timeout 300 wine "$over_installer" /S
    wait_wine
    check "over $over_architecture: its install for the current user" yes \
        "$([ -f "$folder/tolvik.exe" ] && echo yes || echo no)"
    timeout 300 wine "$installer" /S
    wait_wine
    check_install "per user, over $over_architecture" "$folder" HKEY_CURRENT_USER "$user_start_menu" \
        HKEY_LOCAL_MACHINE
    uninstall "per user, over $over_architecture" HKEY_CURRENT_USER "$work/before.txt"

    timeout 300 wine "$over_installer" /S /AllUsers
    wait_wine
    check "over $over_architecture: its entry for all users, in its view" yes \
        "$(entry HKEY_LOCAL_MACHINE "$over_view" | grep -q '^DisplayName=' && echo yes || echo no)"
    timeout 300 wine "$installer" /S /AllUsers
    wait_wine
    check_install "all users, over $over_architecture" "$program_files/Tolvik" HKEY_LOCAL_MACHINE \
        "$common_start_menu" HKEY_CURRENT_USER
    check "all users, over $over_architecture: its entry removed" "" "$(entry HKEY_LOCAL_MACHINE "$over_view")"
    check "all users, over $over_architecture: its files removed" "" \
        "$(find "$over_program_files/Tolvik" 2>/dev/null)"
    uninstall "all users, over $over_architecture" HKEY_LOCAL_MACHINE "$work/before.txt"
fi

# --- On Windows XP, which it does not run on -------------------------------
wineserver -k 2>/dev/null
export WINEPREFIX=$work/windows-xp
timeout 300 wine wineboot --init >/dev/null 2>&1
wait_wine
timeout 300 wine winecfg /v winxp64 >/dev/null 2>&1
wait_wine
check "Wine set to Windows XP" "5.2" "$(wine cmd /c ver 2>/dev/null | tr -d '\r' | grep -o '[0-9]*\.[0-9]*' | head -1)"
snapshot "$work/before-xp.txt"
timeout 300 wine "$installer" /S
code=$?
wait_wine
check "Windows XP, silently: a non-zero exit code" yes "$([ "$code" -ne 0 ] && echo yes || echo "no: $code")"
snapshot "$work/after-xp.txt"
check "Windows XP, silently: nothing installed, no entry" "" "$(diff "$work/before-xp.txt" "$work/after-xp.txt" | grep '^[<>]')"
# Not silently: the reason in a box of the installer's caption, whose one
# button Enter clicks, which ends the installer (its wizard would go on).
wine "$installer" &
pid=$!
box=$(wait_window "$TOLVIK_TITLE Setup")
check "Windows XP: a window of the installer's caption" yes "$([ -n "$box" ] && echo yes || echo no)"
expect "Windows XP: that window active" is_active "$box"
xdotool key Return
wait_exit
check "Windows XP: Enter on it ends the installer, with a non-zero code" yes \
    "$([ "$code" != timeout ] && [ "$code" -ne 0 ] && echo yes || echo "no: $code")"
snapshot "$work/after-xp.txt"
check "Windows XP: nothing installed, no entry" "" "$(diff "$work/before-xp.txt" "$work/after-xp.txt" | grep '^[<>]')"
# The same prefix set to Windows 7 SP1, the oldest it runs on: installed.
timeout 300 wine winecfg /v win7 >/dev/null 2>&1
wait_wine
timeout 300 wine "$installer" /S
code=$?
wait_wine
check "Windows 7 SP1, silently: installed, exit code 0" "0 $installed_files" \
    "$code $(tree "$(windows_folder LOCALAPPDATA)/Programs/Tolvik" 2>/dev/null)"

finish

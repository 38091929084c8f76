#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Windows 7 SP1 starts every program of the release: no function that it
# lacks in any import table of the stripped tolvik.exe, the installer and the
# zip made from this build, and of what they hold (the uninstaller and the
# installer's plugins), by check_imports.py. First, that the check names such
# a function: a program that calls a Windows 10 function directly.
# usage: tst_imports.sh SOURCE_DIR BUILD_DIR
set -uo pipefail

source_dir=$1
build=$2
# shellcheck source=../support/checks.sh
. "$source_dir/tests/support/checks.sh"
imports=$source_dir/tests/windows_program/check_imports.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/direct.c" <<'EOF'
#include <windows.h>
int main(void) { return (int)GetDpiForWindow(GetDesktopWindow()); }
EOF
x86_64-w64-mingw32-gcc-posix -D_WIN32_WINNT=0x0A00 -o "$work/direct.exe" "$work/direct.c"
output=$(/usr/bin/python3 "$imports" "$work/direct.exe")
code=$?
check "a Windows 10 function imported: the check fails" 1 "$code"
check "a Windows 10 function imported: named" yes \
    "$(grep -q -F "direct.exe: user32.dll: GetDpiForWindow: not declared for Windows 0x0601" <<<"$output" &&
        echo yes || echo "no: $output")"

release=$work/release
mkdir -p "$release"
cp "$build/release/tolvik.exe" "$release/"
(cd "$build" && cpack -G "NSIS;ZIP" -B "$release" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    echo "FAIL!  : cpack made no packages"
    exit 1
}
rm -rf "$release/_CPack_Packages"
(cd "$work" && /usr/bin/python3 "$imports" release)
check "no import of the release that Windows 7 SP1 lacks" 0 $?
finish

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program in an ANSI code page that is not UTF-8, as Windows before 10
# 1903 starts it (it ignores the manifest's UTF-8 code page): PROGRAM, the
# program linked with a manifest without that setting, reads a Cyrillic
# argument whole and names it in UTF-8, as RELEASED, the program itself,
# does. A probe with each one's manifest shows the code page Wine gives it:
# the locale's (C.UTF-8: 1252, which has no Cyrillic), or UTF-8.
# usage: tst_code_page.sh SOURCE_DIR PROGRAM RELEASED
set -uo pipefail

source_dir=$1
program=$2
released=$3
# shellcheck source=../support/checks.sh
. "$source_dir/tests/support/checks.sh"
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

# code_page_of EXE: the ANSI code page of a probe with EXE's manifest.
code_page_of() {
    "$source_dir/tests/windows_program/pe_resources.py" manifest "$1" >"$work/probe.manifest"
    printf '1 24 "%s"\n' "$work/probe.manifest" >"$work/probe.rc"
    printf '#include <windows.h>\n#include <stdio.h>\nint main(void) { printf("%%u", GetACP()); return 0; }\n' \
        >"$work/probe.c"
    x86_64-w64-mingw32-windres "$work/probe.rc" -O coff -o "$work/probe.o" &&
        x86_64-w64-mingw32-gcc-posix -o "$work/probe.exe" "$work/probe.c" "$work/probe.o" &&
        wine "$work/probe.exe" 2>/dev/null
}
check "the released program's code page: UTF-8" 65001 "$(code_page_of "$released")"
check "the program without the manifest's code page: the locale's" 1252 "$(code_page_of "$program")"

for run in "$program" "$released"; do
    wine "$run" --ёлка >"$work/out" 2>"$work/error"
    code=$?
    what=$([ "$run" = "$program" ] && echo "in code page 1252" || echo "in UTF-8")
    check "$what: exit code 2" 2 "$code"
    check "$what: the Cyrillic option named whole" "tolvik: неизвестный параметр «--ёлка»" \
        "$(head -1 "$work/error" | tr -d '\r')"
done
finish

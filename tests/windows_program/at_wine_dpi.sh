#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command with Wine's system DPI (its LogPixels, which the programs
# Wine starts next read) set to DPI, then sets it back to 96, Wine's
# default, whatever the command gave; exits with the command's code. Wine's
# server is stopped first at each change.
# usage: at_wine_dpi.sh DPI COMMAND [ARG...]
set -uo pipefail
: "${WINEPREFIX:?}"

set_dpi() {
    wineserver -k 2>/dev/null
    wineserver --wait
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 &&
        wineserver --wait
}

dpi=$1
shift
set_dpi "$dpi" || {
    echo "at_wine_dpi.sh: Wine's DPI not set to $dpi" >&2
    exit 1
}
"$@"
code=$?
set_dpi 96 || code=1
exit "$code"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command with Wine's system DPI (LogPixels, in the prefix of
# WINEPREFIX) at DPI, then sets it back to 96, whatever the command gave:
# Wine reads it as its server starts, which is stopped before each change.
# usage: at_system_dpi.sh DPI COMMAND [ARG...]
set -euo pipefail
: "${WINEPREFIX:?}"
if [ $# -lt 2 ]; then
    echo "usage: $0 DPI COMMAND [ARG...]" >&2
    exit 2
fi
dpi=$1
shift

set_dpi() {
    wineserver -k 2>/dev/null || true
    wineserver --wait
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    wineserver --wait
}

trap 'set_dpi 96' EXIT
set_dpi "$dpi"
"$@"

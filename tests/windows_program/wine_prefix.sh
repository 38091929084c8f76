#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Wine prefix of the Windows tests (WINEPREFIX): made anew, with the
# temporary folder (TMPDIR) the tests keep in it, and where a Windows version
# is given (winecfg's name, win7), set to it, which it must then report
# (REPORTED, 6.1.7601); or stopped and removed.
# usage: wine_prefix.sh create [VERSION REPORTED] | remove
set -euo pipefail
: "${WINEPREFIX:?}"
case "${1:-}" in
create)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "${TMPDIR:-/tmp}"
    wine wineboot --init
    wineserver --wait
    if [ -n "${2:-}" ]; then
        wine winecfg /v "$2"
        wineserver --wait
        reported=$(wine cmd /c ver | tr -d '\r' | grep -o '[0-9][0-9.]*')
        wineserver --wait
        if [ "$reported" != "${3:?}" ]; then
            echo "wine_prefix.sh: Wine set to $2 reports Windows $reported" >&2
            exit 1
        fi
    fi
    ;;
remove)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
*)
    echo "usage: $0 create [VERSION REPORTED] | remove" >&2
    exit 2
    ;;
esac

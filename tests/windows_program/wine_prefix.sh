#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Wine prefix of the Windows tests (WINEPREFIX): made anew, with the
# temporary folder (TMPDIR) the tests keep in it, or stopped and removed.
# usage: wine_prefix.sh create|remove
set -euo pipefail
: "${WINEPREFIX:?}"
case "${1:-}" in
create)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "${TMPDIR:-/tmp}"
    wine wineboot --init
    wineserver --wait
    ;;
remove)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
*)
    echo "usage: $0 create|remove" >&2
    exit 2
    ;;
esac

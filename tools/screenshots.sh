#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Pictures of each window of the program, with its window manager's frame, in
# a fresh X server (tools/screenshots.txt): the main window, the reference
# notes, the About dialog, the failure box. For the Linux program (build/),
# light or dark (Adwaita's dark GTK theme), or the Windows program
# (build-windows/) under Wine, at a DPI. The pictures are PNG files without
# time stamps: the same picture is the same file.
# usage: tools/screenshots.sh linux|linux-dark|wine OUTPUT_DIR [DPI]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/..

if [ $# -lt 2 ]; then
    echo "usage: $0 linux|linux-dark|wine OUTPUT_DIR [DPI]" >&2
    exit 2
fi
mkdir -p "$2"
pictures=$(cd "$2" && pwd)
driver=("$root/tests/scenarios/driver.py" "$here/screenshots.txt" --forms "$root/core/forms" --pictures "$pictures")
case "$1" in
linux | linux-dark)
    theme=light
    [ "$1" = linux-dark ] && theme=dark
    exec "$root/tests/support/x_session.sh" dbus-run-session -- "${driver[@]}" --platform linux \
        --program "$root/build/qt/tolvik" --theme "$theme"
    ;;
wine)
    work=$(mktemp -d)
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    # Wine's server is stopped before the prefix is removed; that fails
    # harmlessly where Wine has stopped it already.
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
    wine wineboot --init >/dev/null 2>&1
    scale=$(awk -v dpi="${3:-96}" 'BEGIN { print dpi / 96 }')
    "$root/tests/support/x_session.sh" "${driver[@]}" --platform wine --program "$root/build-windows/win32/tolvik.exe" \
        --scale "$scale"
    ;;
*)
    echo "usage: $0 linux|linux-dark|wine OUTPUT_DIR [DPI]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Takes a screenshot of each window of the program, with its window manager
# frame, in a fresh X server: the main window, the About dialog, the reference
# dialog. usage: tools/screenshots.sh OUTPUT_DIR [PROGRAM]
# The environment is passed on to the program: QT_SCALE_FACTOR=2, or
# QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark for a dark theme.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TOLVIK_IN_X_SESSION:-}" ]; then
    exec "$here/../tests/e2e/x_session.sh" "$0" "$@"
fi

out=$1
program=${2:-$here/../build/tolvik}
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb

# shellcheck source=../tests/e2e/checks.sh
. "$here/../tests/e2e/checks.sh"
# The controls' places scale with the program.
form_scale=$(awk -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", s * 100 }')
shoot() { # shoot WINDOW FILE: with its window manager's frame, once drawn
    screenshot "$1" "$out/$2" -frame
}
trap 'kill $pid 2>/dev/null || true' EXIT

start "$program"
shoot "$main" main-window.png
for dialog in "aboutLink:О программе...:about-dialog" "referenceLink:Дополнительная информация:reference-dialog"; do
    IFS=: read -r link caption file <<<"$dialog"
    click_on "$main" "$link"
    id=$(wait_window "$caption") || {
        echo "screenshots.sh: the dialog '$caption' did not open" >&2
        exit 1
    }
    shoot "$id" "$file.png"
    xdotool key Return
    wait_for eval "! window_named '$caption' >/dev/null"
done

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
shoot() { # shoot WINDOW FILE, once its frame and contents are drawn
    sleep 0.5
    import -silent -frame -window "$1" "$out/$2"
}
# The centre of a control of the main window, in client coordinates, which
# scale with the program.
centre_of() {
    "$here/../tests/e2e/form_geometry.py" "$here/../ui/main_window.ui" "$1" |
        awk -v s="${QT_SCALE_FACTOR:-1}" '{ printf "%d %d", ($1 + $3 / 2) * s, ($2 + $4 / 2) * s }'
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
main=$(wait_window "$TOLVIK_TITLE")
shoot "$main" main-window.png

# shellcheck disable=SC2046
xdotool mousemove --window "$main" $(centre_of aboutLink) click 1
shoot "$(wait_window "О программе...")" about-dialog.png
xdotool key Return

# shellcheck disable=SC2046
xdotool mousemove --window "$main" $(centre_of referenceLink) click 1
shoot "$(wait_window "Дополнительная информация")" reference-dialog.png
xdotool key Return

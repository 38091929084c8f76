#!/usr/bin/env bash
# Takes a screenshot of each window of the program, with its window manager
# frame, in a fresh X server: the main window, the About dialog, the reference
# dialog. usage: tools/screenshots.sh OUTPUT_DIR [PROGRAM]
# QT_SCALE_FACTOR, if set, is passed on to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TOLVIK_IN_X_SESSION:-}" ]; then
    exec "$here/../tests/e2e/x_session.sh" "$0" "$@"
fi

out=$1
program=${2:-$here/../build/tolvik}
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb

wait_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep . && return 0
        sleep 0.05
    done
    return 1
}
shoot() { # shoot WINDOW FILE
    sleep 0.5
    import -silent -frame -window "$1" "$out/$2"
}
# Client-area coordinates scale with the program.
scaled() { awk -v v="$1" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", v * s }'; }

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
main=$(wait_window "Квармель")
shoot "$main" main-window.png

xdotool mousemove --window "$main" "$(scaled 63)" "$(scaled 166)" click 1
shoot "$(wait_window "О программе...")" about-dialog.png
xdotool key Return

xdotool mousemove --window "$main" "$(scaled 63)" "$(scaled 182)" click 1
shoot "$(wait_window "Дополнительная информация")" reference-dialog.png
xdotool key Return

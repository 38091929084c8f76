#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Where the program's start-up goes beyond the toolkit's floor, by cause:
# both run under callgrind in one Xvfb for a few seconds (start-up, first
# paint, then idle), and the instructions of the program's own start-up steps
# are listed against the floor's total. Instruction counts repeat from run to
# run, unlike times. Run by hand after ./setup.sh test: bench/profile.sh
# (TOLVIK_PROFILE_SECONDS, default 8: how long each runs; a busy machine
# needs more for the window to be shown under callgrind).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build

if [ -z "${TOLVIK_BENCH_IN_X:-}" ]; then
    export TOLVIK_BENCH_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
cmake --build "$build" --target tolvik bench_floor >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for program in bench_floor tolvik; do
    binary=$build/qt/$program
    [ "$program" = bench_floor ] && binary=$build/bench/bench_floor
    # Ended by the time-out (124) once shown and idle; anything else is a failure.
    status=0
    timeout -s TERM "${TOLVIK_PROFILE_SECONDS:-8}" valgrind --tool=callgrind --callgrind-out-file="$work/$program" \
        "$binary" >"$work/$program.log" 2>&1 || status=$?
    if [ "$status" -ne 124 ]; then
        echo "callgrind on $program ended with $status:" >&2
        cat "$work/$program.log" >&2
        exit 1
    fi
done
total() { callgrind_annotate "$work/$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }
# Inclusive instructions of the first function whose name matches.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$work/tolvik" 2>/dev/null |
        awk -v pattern="$1" '!found && $0 ~ pattern && $0 !~ /=>/ { gsub(",", "", $1); n = $1; found = 1 } END { print n + 0 }'
}
# Both must have reached the idle loop with their window shown.
for program in bench_floor tolvik; do
    if ! grep -q 'QWidget::show()' <(callgrind_annotate --inclusive=yes --threshold=100 "$work/$program" 2>/dev/null); then
        echo "$program showed no window in ${TOLVIK_PROFILE_SECONDS:-8} s under callgrind: raise TOLVIK_PROFILE_SECONDS" >&2
        exit 1
    fi
done
floor=$(total bench_floor)
program=$(total tolvik)
share() { awk -v n="$1" -v f="$floor" 'BEGIN { printf "%.2f", 100 * n / f }'; }

font=$(($(inclusive 'FcFreeTypeQueryFace \[') + $(inclusive 'FT_New_Memory_Face \[')))
translation=$(inclusive 'QTranslator::load\(QString const&, QString const&')
icon=$(($(inclusive 'programIcon\(\) \[') + $(inclusive 'QXcbWindow::setWindowIcon\(QIcon const&\) \[')))
command_line=$(inclusive 'handleCommandLine\(int, char\*\*\) \[')
accessibility=$(inclusive 'installControlsAccessibility\(\) \[')
named=$((font + translation + icon + command_line + accessibility))

echo "| cause | instructions | share of the floor (%) |"
echo "|---|---|---|"
echo "| the floor: the same form on plain Qt widgets | $floor | 100 |"
echo "| tolvik | $program | $(share "$program") |"
echo "| over the floor: the forms' font, registered from the resources | $font | $(share "$font") |"
echo "| over the floor: the window icon, 7 sizes from compiled-in pixels | $icon | $(share "$icon") |"
echo "| over the floor: Qt's Russian translation, loaded | $translation | $(share "$translation") |"
echo "| over the floor: the command line, read | $command_line | $(share "$command_line") |"
echo "| over the floor: the controls made known to assistive technology | $accessibility | $(share "$accessibility") |"
echo "| over the floor: the rest: the controls' own code, the application object, the failure reporting set up | $((program - floor - named)) | $(share $((program - floor - named))) |"

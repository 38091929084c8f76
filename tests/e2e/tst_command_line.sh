#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program's command line, and its start where there is no display or none
# it can draw on: what it prints, where, and its exit code. No X server is
# needed, but the ones of its own the last checks start.
# usage: tst_command_line.sh PATH/TO/tolvik
set -uo pipefail

program=$1
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"
run() { # run ENV... -- ARG...: runs the program; sets code, stdout in $out, stderr in $err
    local environment=()
    while [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" timeout "${TOLVIK_WAIT_SECONDS:-60}" "$program" "$@" >"$out" 2>"$err"
    code=$?
}
lines() { wc -l <"$1" | tr -d ' '; }

# --help and --version: standard output, exit 0, with no display at all.
for help in --help -h; do
    run -- "$help"
    check "$help: exit code" 0 "$code"
    check "$help: names --version" yes "$(grep -q -- '--version' "$out" && echo yes || echo no)"
    check "$help: names Qt's -platform" yes "$(grep -q -- '-platform' "$out" && echo yes || echo no)"
    check "$help: nothing on standard error" 0 "$(lines "$err")"
done
run -- --version
check "--version: exit code" 0 "$code"
check "--version: the version" "$TOLVIK_NAME $TOLVIK_VERSION" "$(head -1 "$out")"
check "--version: the copyright" "Copyright (C) $TOLVIK_COPYRIGHT" "$(sed -n 2p "$out")"
check "--version: the licence" yes "$(grep -q 'Лицензия GPL-3.0-or-later' "$out" && echo yes || echo no)"
check "--version: nothing on standard error" 0 "$(lines "$err")"

# Unknown options and arguments: a line naming it and a hint, exit 2.
for argument in --frobnicate -x file.txt; do
    run -- "$argument"
    check "$argument: exit code" 2 "$code"
    check "$argument: two lines on standard error" 2 "$(lines "$err")"
    check "$argument: named as typed" yes "$(head -1 "$err" | grep -qF -- "«$argument»" && echo yes || echo no)"
    check "$argument: the hint" "Справка: $TOLVIK_NAME --help" "$(tail -1 "$err")"
    check "$argument: nothing on standard output" 0 "$(lines "$out")"
done

# A value missing or given where none is taken: in the program's language.
for argument in "-platform" "--help=1" "-version=2"; do
    run -- $argument
    typed=${argument%%=*}
    check "$argument: exit code" 2 "$code"
    check "$argument: names $typed as typed" yes "$(head -1 "$err" | grep -qF -- "«$typed»" && echo yes || echo no)"
    check "$argument: in Russian" yes "$(head -1 "$err" | grep -q 'значени' && echo yes || echo no)"
    check "$argument: the hint" "Справка: $TOLVIK_NAME --help" "$(tail -1 "$err")"
done

# No display: one clear line and exit 1, not Qt's abort (134).
run -- # no DISPLAY, no WAYLAND_DISPLAY
check "no display: exit code" 1 "$code"
check "no display: one line" 1 "$(lines "$err")"
check "no display: names X11 and Wayland" yes "$(grep -q 'X11 или Wayland' "$err" && echo yes || echo no)"
dead=:$((90 + RANDOM % 9))9
run DISPLAY="$dead" --
check "a display that does not answer: exit code" 1 "$code"
check "a display that does not answer: one line naming it" yes \
    "$([ "$(lines "$err")" = 1 ] && grep -qF "«$dead» не отвечает" "$err" && echo yes || echo no)"
run -- -display "$dead"
check "-display that does not answer: exit code" 1 "$code"
check "-display that does not answer: one line naming it" yes \
    "$([ "$(lines "$err")" = 1 ] && grep -qF "«$dead» не отвечает" "$err" && echo yes || echo no)"
run -- -platform nonexistent
check "an unknown platform: exit code" 1 "$code"
check "an unknown platform: one line naming it and the platforms there are" yes \
    "$([ "$(lines "$err")" = 1 ] && grep -qF "«nonexistent» нет (есть:" "$err" && grep -q xcb "$err" && echo yes || echo no)"

# opens_window DEPTH [-display] [ARG...]: in an X server of its own, with a
# screen of DEPTH bits a pixel, whether the program maps its main window
# ("yes"); with -display, the display is named by Qt's option, not by
# DISPLAY. Stops the program after.
opens_window() {
    local depth=$1
    shift
    xvfb-run -a -s "-screen 0 640x480x$depth" env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 bash -c '
        program=$1 title=$2
        shift 2
        if [ "${1:-}" = -display ]; then
            shift
            env -u DISPLAY "$program" -display "$DISPLAY" "$@" &
        else
            "$program" "$@" &
        fi
        pid=$!
        timeout "${TOLVIK_WAIT_SECONDS:-60}" xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
        code=$?
        kill "$pid" 2>/dev/null
        [ "$code" -eq 0 ] && echo yes || echo no' _ "$program" "$TOLVIK_TITLE" "$@" 2>"$err"
}

# Qt's own options still reach Qt: the program opens its window with them.
check "Qt's options: the window opens" yes "$(opens_window 24 -style fusion -reverse)"
check "the display named by -display alone: the window opens" yes "$(opens_window 24 -display)"

# A screen of 8 bits a pixel, on which Qt cannot draw: one line and exit 1
# before any window, not a black window and a crash. On 16 bits it runs.
xvfb-run -a -s "-screen 0 640x480x8" env -u QT_QPA_PLATFORM timeout 60 "$program" >"$out" 2>"$err"
code=$?
check "an 8-bit screen: exit code" 1 "$code"
check "an 8-bit screen: one line naming the depth" yes \
    "$([ "$(lines "$err")" = 1 ] && grep -q 'глубиной цвета 8 бит' "$err" && echo yes || echo no)"
check "a 16-bit screen: the window opens" yes "$(opens_window 16)"

finish

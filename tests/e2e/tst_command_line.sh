#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program's command line, and its start where there is no display or none
# it can draw on: what it prints, where, and its exit code. No X server is
# needed, but the two screens of its own the last checks start.
# usage: tst_command_line.sh PATH/TO/tolvik VERSION
set -uo pipefail

program=$1
version=$2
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
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" timeout "${limit:-10}" "$program" "$@" >"$out" 2>"$err"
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
check "--version: the version" "tolvik $version" "$(head -1 "$out")"
check "--version: the licence" yes "$(grep -q 'Лицензия GPL-3.0-or-later' "$out" && echo yes || echo no)"
check "--version: nothing on standard error" 0 "$(lines "$err")"

# Unknown options and arguments: a line naming it and a hint, exit 2.
for argument in --frobnicate -x file.txt; do
    run -- "$argument"
    check "$argument: exit code" 2 "$code"
    check "$argument: two lines on standard error" 2 "$(lines "$err")"
    check "$argument: named as typed" yes "$(head -1 "$err" | grep -qF -- "«$argument»" && echo yes || echo no)"
    check "$argument: the hint" "Справка: tolvik --help" "$(tail -1 "$err")"
    check "$argument: nothing on standard output" 0 "$(lines "$out")"
done

# A value missing or given where none is taken: in the program's language.
for argument in "-platform" "--help=1" "-version=2"; do
    run -- $argument
    typed=${argument%%=*}
    check "$argument: exit code" 2 "$code"
    check "$argument: names $typed as typed" yes "$(head -1 "$err" | grep -qF -- "«$typed»" && echo yes || echo no)"
    check "$argument: in Russian" yes "$(head -1 "$err" | grep -q 'значени' && echo yes || echo no)"
    check "$argument: the hint" "Справка: tolvik --help" "$(tail -1 "$err")"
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

# Qt's own options still reach Qt: the program starts with them and runs on.
limit=2 run QT_QPA_PLATFORM=offscreen -- -style fusion -reverse
check "Qt's options: runs until stopped" 124 "$code"
limit=2 run -- -platform offscreen
check "-platform offscreen without a display: runs until stopped" 124 "$code"

# A screen of 8 bits a pixel, on which Qt cannot draw: one line and exit 1
# before any window, not a black window and a crash. On 16 bits it runs.
on_screen() { # on_screen DEPTH: runs the program on a screen of that depth
    xvfb-run -a -s "-screen 0 640x480x$1" env -u QT_QPA_PLATFORM timeout "${limit:-10}" "$program" >"$out" 2>"$err"
    code=$?
}
on_screen 8
check "an 8-bit screen: exit code" 1 "$code"
check "an 8-bit screen: one line naming the depth" yes \
    "$([ "$(lines "$err")" = 1 ] && grep -q 'глубиной цвета 8 бит' "$err" && echo yes || echo no)"
limit=3 on_screen 16
check "a 16-bit screen: runs until stopped" 124 "$code"

finish

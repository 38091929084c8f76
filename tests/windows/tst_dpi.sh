#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tolvik.exe on a display of more dots per inch (Wine's LogPixels), as its
# manifest's per-monitor awareness asks Windows to show it: every window at
# the forms' size times DPI / 96 (a pixel either way), the fields and buttons
# where the form puts them at that scale, no label clipped (the widget tests'
# layout cases at that DPI), and every window on the screen (x_session.sh's
# TOLVIK_SCREEN), moved onto it where it would leave it. LogPixels goes back
# to 96 at the end. Run inside x_session.sh, with WINEPREFIX set.
# usage: tst_dpi.sh DPI PATH/TO/tolvik.exe FOLDER_OF_THE_WIDGET_TESTS
set -uo pipefail

dpi=$1
program=$2
tests=$3
here=$(cd "$(dirname "$0")" && pwd)
forms=$here/../../ui
# shellcheck source=../e2e/checks.sh
. "$here/../e2e/checks.sh"
# shellcheck source=wine.sh
. "$here/wine.sh"
unset QT_QPA_PLATFORM

trap 'set_dpi 96' EXIT
set_dpi "$dpi"
form_scale=$((dpi * 100 / 96))

# A window's client size against its form's at this scale, a pixel either
# way, where the window fits the screen at all (the window manager shrinks a
# window larger than the screen).
check_scaled() { # check_scaled WHAT WINDOW FORM.ui FORM_NAME
    local width height actual_width actual_height left right top bottom screen_width screen_height
    read -r _ _ width height < <("$here/../e2e/form_geometry.py" "$3" "$4")
    width=$(((width * form_scale + 50) / 100))
    height=$(((height * form_scale + 50) / 100))
    read -r left right top bottom < <(xprop -id "$2" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r screen_width screen_height < <(screen_size)
    if [ $((width + left + right)) -gt "$screen_width" ] || [ $((height + top + bottom)) -gt "$screen_height" ]; then
        return
    fi
    IFS=x read -r actual_width actual_height < <(client_size "$2")
    check "$1: ${width}x$height at $dpi dpi, a pixel either way" yes \
        "$([ $((actual_width - width)) -ge -1 ] && [ $((actual_width - width)) -le 1 ] &&
            [ $((actual_height - height)) -ge -1 ] && [ $((actual_height - height)) -le 1 ] && echo yes ||
            echo "no: ${actual_width}x$actual_height")"
}
# The window's client area and title bar: "LEFT TOP WIDTH HEIGHT". (Wine
# tells the program of no frame below the client area, where the window
# manager draws a border of its own, at every DPI.)
client_and_title() {
    local x y width height top
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
             /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }')
    read -r _ _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$x" $((y - top)) "$width" $((height + top))
}
check_on_screen() { # check_on_screen WHAT WINDOW
    expect "$1: framed by the window manager" has_frame "$2"
    wait_for eval "fits_screen \$(client_and_title $2)"
    check "$1: client area and title bar on the $(screen_size | tr ' ' x) screen" yes \
        "$(fits_screen $(client_and_title "$2") && echo yes || echo "no: $(client_and_title "$2")")"
}

# No label clipped, every control where the form puts it: the widget tests'
# layout cases, at this DPI.
check_layout_cases "at $dpi dpi" "$tests"

start wine "$program"
check_scaled "the main window" "$main" "$forms/main_window.ui" MainWindow
check_on_screen "the main window" "$main"

# The fields and buttons where the form puts them, scaled: typing at the
# fields' places computes, and Exit at its place ends the program.
expect "the main window active" is_active "$main"
click_on "$main" capacityEdit
xdotool type --delay 100 2500
click_on "$main" currentEdit
xdotool type --delay 100 250
check "2500 mA*h charged at 250 mA, typed at the scaled fields" "16.00" "$(result_text "$main")"

dialog_scaled() { # dialog_scaled WINDOW CAPTION FORM_FILE FORM_NAME
    check_scaled "the dialog '$2'" "$1" "$forms/$3.ui" "$4"
    check_on_screen "the dialog '$2'" "$1"
}
with_each_dialog "$main" dialog_scaled

expect "the main window active after the dialogs" is_active "$main"
click_on "$main" exitButton
wait_exit wineserver -k
check "Exit at its scaled place: exit code" 0 "$code"

finish

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every window on the screen it opens on, frame and all, on a large screen and
# on small ones (x_session.sh's TOLVIK_SCREEN): the main window at the form's
# position where it fits, else moved the least distance that makes it fit (to
# the top-left along a side the screen is too small for); the same for both
# dialogs and the failure box. Reached with the keyboard alone. Run inside
# x_session.sh. usage: tst_screens.sh PATH/TO/tolvik
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=checks.sh
. "$here/checks.sh"

read -r screen_width screen_height < <(screen_size)

# Where a frame of this size and designed place goes: the place where it fits,
# else the nearest that fits, else the screen's start along that side.
fitted() { # fitted START LENGTH SCREEN_LENGTH
    if [ "$2" -ge "$3" ]; then
        echo 0
    elif [ $(($1 + $2)) -gt "$3" ]; then
        echo $(($3 - $2))
    else
        echo "$1"
    fi
}
# Checks the window's frame against the place designed for it (or none).
check_placed() { # check_placed WHAT WINDOW [DESIGNED_LEFT DESIGNED_TOP]
    local left top width height
    expect "$1 framed by the window manager" has_frame "$2"
    # The window is moved onto the screen once it is shown and framed.
    wait_for eval "frame=\$(frame_of $2); fits_screen \$frame"
    read -r left top width height < <(frame_of "$2")
    check "$1 (${width}x$height) on the ${screen_width}x$screen_height screen" yes "$(fits_screen "$left" "$top" "$width" "$height" && echo yes || echo no)"
    if [ $# -eq 4 ]; then
        check "$1: at the form's place or the nearest that fits" \
            "$(fitted "$3" "$width" "$screen_width") $(fitted "$4" "$height" "$screen_height")" "$left $top"
    fi
}
form_place() { # form_place FORM: the Left and Top of a form
    /usr/bin/python3 - "$here/../../ui/$1.ui" <<'PY'
import sys
import xml.etree.ElementTree as ElementTree
form = ElementTree.parse(sys.argv[1]).getroot().find("widget")
print(*(form.find(f"./property[@name='{name}']/number").text for name in ("Left", "Top")))
PY
}

trap 'kill $pid 2>/dev/null' EXIT
start "$program"
# shellcheck disable=SC2046
check_placed "the main window" "$main" $(form_place main_window)

# The dialogs, by their keys.
dialog_placed() { # dialog_placed WINDOW CAPTION FORM_FILE FORM_NAME
    # shellcheck disable=SC2046
    check_placed "the dialog '$2'" "$1" $(form_place "$3")
}
with_each_dialog "$main" dialog_placed

# The failure box: a zero current, typed.
expect "the main window active" is_active "$main"
xdotool key Tab Tab ctrl+a 0 # to the current field, all of it replaced by 0
box_window() { xdotool search --onlyvisible --name "^$TOLVIK_TITLE\$" 2>/dev/null | grep -vx "$main" | head -1 | grep .; }
if box=$(wait_for box_window); then
    check_placed "the failure box" "$box"
    xdotool key Return
else
    check "the failure box opens" yes no
fi

finish

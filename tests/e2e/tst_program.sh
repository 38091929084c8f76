#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program in a real X server, driven with xdotool as a user would.
# Run inside x_session.sh. usage: tst_program.sh PATH/TO/tolvik
set -uo pipefail

program=$1
form=$(cd "$(dirname "$0")/../../ui" && pwd)/main_window.ui
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# --- A session: type, read the result, fault, dialogs, close box -----------
start "$program"
expect "the main window active" is_active "$main"
check "caption as the window manager shows it" "$TOLVIK_TITLE" "$(window_name "$main")"
allowed=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
check "no maximise action" "no" "$(grep -q MAXIMIZE <<<"$allowed" && echo yes || echo no)"
check "minimise action" "yes" "$(grep -q MINIMIZE <<<"$allowed" && echo yes || echo no)"
read -r _ _ width height < <("$(dirname "$0")/form_geometry.py" "$form" MainWindow)
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
check "fixed size" "yes" "$(grep -q "minimum size: $width by $height" <<<"$hints" &&
    grep -q "maximum size: $width by $height" <<<"$hints" && echo yes || echo no)"
icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
check "program icon, every size drawn" "Icon (16 x 16) Icon (22 x 22) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " "$icons"
check "Qt's Russian texts loaded" yes "$(grep -q 'qtbase_ru\.qm' "/proc/$pid/maps" && echo yes || echo no)"
check "result field at start" "16" "$(result_text "$main")"

click_on "$main" currentEdit # selects all
xdotool type --delay 50 "250"
check "result after typing 250 as the current" " 4.96" "$(result_text "$main")"

click_on "$main" currentEdit
xdotool type "0"
other_window() { box=$(xdotool search --onlyvisible --name "^$1\$" | grep -vx "$main" | head -1) && [ -n "$box" ]; }
box=
wait_for other_window "$TOLVIK_TITLE"
check "a message box for a zero current" "yes" "$([ -n "$box" ] && echo yes || echo no)"
if [ -n "$box" ]; then
    check "message box caption" "$TOLVIK_TITLE" "$(window_name "$box")"
    xdotool key Return
    expect "the message box closed by Enter" eval "! is_viewable $box"
    expect "the main window active again" is_active "$main"
fi
check "program runs after the fault" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"
check "result kept after the fault" " 4.96" "$(result_text "$main")"

# --- One beep for one refused paste, none for an accepted one -------------
# The bells counted up to a mark rung once the program has handled the paste
# (its result read back), so that a bell it rang is counted before the mark.
bells=$(mktemp)
"$(dirname "$0")/count_bells.py" >"$bells" &
counter=$!
expect "the bells counted" grep -q ready "$bells"
bells_since_last_mark() { # the program's bells since the last mark, up to a new one
    local marks
    marks=$(($(grep -c '^mark' "$bells") + 1))
    "$(dirname "$0")/count_bells.py" mark
    if wait_for eval '[ "$(grep -c "^mark" "$bells")" -ge '$marks' ]'; then
        awk -v marks=$marks '/^mark/ && ++seen == marks { exit } /^mark/ { rung = 0 } /^bell/ { rung++ }
            END { print rung + 0 }' "$bells"
    else
        echo "(no mark in ${TOLVIK_WAIT_SECONDS:-60} s)"
    fi
}
megabyte=$(mktemp)
{ printf '250\n'; head -c 1000000 /dev/zero | tr '\0' 9; } >"$megabyte"
xclip -selection clipboard <"$megabyte"
click_on "$main" currentEdit
xdotool key ctrl+v
check "a paste of a first line and 1 MB more: the first line" " 4.96" "$(result_text "$main")"
check "no beep for the accepted paste" 0 "$(bells_since_last_mark)"
head -c 1000000 /dev/zero | tr '\0' 9 | xclip -selection clipboard
click_on "$main" currentEdit
xdotool key ctrl+v
check "the refused paste changed nothing" " 4.96" "$(result_text "$main")"
check "one beep for a refused 1 MB paste" 1 "$(bells_since_last_mark)"
kill "$counter"
rm -f "$bells" "$megabyte"

for dialog in "aboutLink:О программе...:close box" "referenceLink:Дополнительная информация:Enter"; do
    IFS=: read -r link caption how <<<"$dialog"
    click_on "$main" "$link"
    if id=$(wait_window "$caption"); then
        check "dialog caption as the window manager shows it" "$caption" "$(window_name "$id")"
        if [ "$how" = "close box" ]; then
            wmctrl -c "$caption"
        else
            xdotool key Return
        fi
        expect "dialog '$caption' closed by $how" eval "! window_named '$caption' >/dev/null"
    else
        check "dialog '$caption' opens" "yes" "no"
    fi
    check "program runs after the dialog" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"
done

wmctrl -c "$TOLVIK_TITLE"
wait_exit
check "exit code after the close box" "0" "$code"

# --- Enter right after start clicks the focused Exit button ----------------
for desktop in "" GNOME; do
    start env XDG_CURRENT_DESKTOP=$desktop "$program"
    expect "the main window active (XDG_CURRENT_DESKTOP='$desktop')" is_active "$main"
    xdotool key Return
    wait_exit
    check "exit code after Enter at start (XDG_CURRENT_DESKTOP='$desktop')" "0" "$code"
done

finish

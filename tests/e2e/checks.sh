# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The checks of the end-to-end scripts, sourced by each, with the program's
# facts (res/program.facts): check records a result and prints it as QtTest
# does; wait_for polls a condition and wait_window a window, each for a
# generous deadline, so that a busy machine only makes them slower; finish
# prints the count and gives the script's exit code. And what the scripts do
# in the main window: click on a control of its form, read the result field.

# What the program is: its title (the main window's caption), name, version.
# shellcheck source=../../res/program.facts
. "$(dirname "${BASH_SOURCE[0]}")/../../res/program.facts"

failures=0
passes=0

check() { # check DESCRIPTION EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        passes=$((passes + 1))
        echo "PASS   : $1"
    else
        failures=$((failures + 1))
        echo "FAIL!  : $1: expected '$2', got '$3'"
    fi
}

wait_for() { # wait_for COMMAND...: polls every 50 ms until it succeeds, for 60 s at most
    # (TOLVIK_WAIT_SECONDS where the program is slower: under the sanitizers)
    local deadline=$((SECONDS + ${TOLVIK_WAIT_SECONDS:-60}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

window_named() { # prints the id of a visible window with exactly this name
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .
}

wait_window() { # wait_window NAME: waits for a visible window with exactly this name; prints its id
    wait_for window_named "$1"
}

# wait_exit [COMMAND...]: waits for the program started as $pid to end and
# sets code to its exit code; where it does not end in time, code is
# "timeout" and COMMAND (kill by default) ends it.
wait_exit() {
    code=timeout
    if wait_for eval "! kill -0 $pid 2>/dev/null"; then
        wait "$pid"
        code=$?
    elif [ $# -gt 0 ]; then
        "$@"
    else
        kill "$pid"
    fi
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
window_name() { xprop -id "$1" _NET_WM_NAME | sed -e 's/^[^=]*= "//' -e 's/"$//'; }

# The centre of a control of the main window, in client coordinates, from its form.
centre_of() {
    local here x y width height
    here=$(dirname "${BASH_SOURCE[0]}")
    read -r x y width height < <("$here/form_geometry.py" "$here/../../ui/main_window.ui" "$1")
    echo $((x + width / 2)) $((y + height / 2))
}
click_on() { # click_on WINDOW CONTROL
    # shellcheck disable=SC2046
    xdotool mousemove --sync --window "$1" $(centre_of "$2") click 1
}
clipboard_is_not() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]; }
# The result field's text in the main window WINDOW: click into it, select
# all, copy, read the clipboard once the program has taken it over from a
# marker put there first.
result_text() {
    printf '%s' "(marker)" | xclip -selection clipboard
    click_on "$1" chargeTimeEdit
    xdotool key ctrl+a ctrl+c
    wait_for clipboard_is_not "(marker)"
    xclip -o -selection clipboard 2>/dev/null
}

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

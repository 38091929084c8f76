# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The checks of the end-to-end scripts, sourced by each, with the program's
# facts (res/program.facts): check records a result and prints it as QtTest
# does; wait_for polls a condition and wait_window a window, each for a
# generous deadline, so that a busy machine only makes them slower, and expect
# records whether what it waited for came; finish prints the count and gives
# the script's exit code. And what the scripts do with windows: the program
# started and its main window found, their sizes and frames on the screen, a
# click on a control of the main window's form (at the forms' scale), its
# result field read, each dialog opened by its key, a screenshot once drawn.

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

succeeds() { # succeeds DESCRIPTION COMMAND...: records whether COMMAND succeeds; shows its output where not
    local output
    if output=$("${@:2}" 2>&1); then
        check "$1" yes yes
    else
        check "$1" yes no
        sed 's/^/    /' <<<"$output"
    fi
}

expect() { # expect DESCRIPTION COMMAND...: waits for COMMAND to succeed, and records whether it did
    check "$1" yes "$(wait_for "${@:2}" && echo yes || echo "no, in ${TOLVIK_WAIT_SECONDS:-60} s")"
}

window_named() { # prints the id of a visible window with exactly this name
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .
}

wait_window() { # wait_window NAME: waits for a visible window with exactly this name; prints its id
    wait_for window_named "$1"
}

# start COMMAND...: starts the program in the background (COMMAND: the
# program and its arguments, after env or wine and theirs) and sets pid and
# main, its main window; where that window does not come, the script fails.
start() {
    "$@" &
    pid=$!
    main=$(wait_window "$TOLVIK_TITLE") || {
        echo "FAIL!  : the main window did not appear"
        exit 1
    }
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
client_size() { xwininfo -id "$1" | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w "x" h }'; }

screen_size() { xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1], size[2] }'; }
# The window's frame on the screen: "LEFT TOP WIDTH HEIGHT", from the client's
# place and size and the frame extents the window manager gives it.
frame_of() {
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
             /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}
has_frame() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
# fits_screen LEFT TOP WIDTH HEIGHT: a frame on the screen, or at its start
# along a side the screen is too small for.
fits_screen() {
    local screen_width screen_height
    read -r screen_width screen_height < <(screen_size)
    { [ "$1" -ge 0 ] && [ $(($1 + $3)) -le "$screen_width" ] || { [ "$1" -eq 0 ] && [ "$3" -gt "$screen_width" ]; }; } &&
        { [ "$2" -ge 0 ] && [ $(($2 + $4)) -le "$screen_height" ] || { [ "$2" -eq 0 ] && [ "$4" -gt "$screen_height" ]; }; }
}

# with_each_dialog MAIN COMMAND...: opens each dialog by its key from the main
# window MAIN, runs COMMAND... WINDOW CAPTION FORM_FILE FORM_NAME (the dialog's
# window, caption, .ui file without its ending, and form), then closes it by
# Enter on its focused OK.
with_each_dialog() {
    local main=$1 dialog keys caption form name id
    shift
    for dialog in "F1:Дополнительная информация:reference_dialog:ReferenceDialog" \
        "shift+F1:О программе...:about_dialog:AboutDialog"; do
        IFS=: read -r keys caption form name <<<"$dialog"
        expect "the main window active before $keys" is_active "$main"
        xdotool key "$keys"
        if id=$(wait_window "$caption"); then
            "$@" "$id" "$caption" "$form" "$name"
            expect "the dialog '$caption' active" is_active "$id"
            xdotool key Return
            expect "the dialog '$caption' closed by Enter" eval "! window_named '$caption' >/dev/null"
        else
            check "the dialog '$caption' opens by $keys" yes no
        fi
    done
}

# The scale of the forms on the screen, in per cent: 150 where the display has
# 144 dots per inch and the program scales its windows to it.
form_scale=100
# The centre of a control of the main window, in client coordinates, from its form.
centre_of() {
    local here x y width height
    here=$(dirname "${BASH_SOURCE[0]}")
    read -r x y width height < <("$here/form_geometry.py" "$here/../../ui/main_window.ui" "$1")
    echo $(((x + width / 2) * form_scale / 100)) $(((y + height / 2) * form_scale / 100))
}
click_on() { # click_on WINDOW CONTROL
    # shellcheck disable=SC2046
    xdotool mousemove --sync --window "$1" $(centre_of "$2") click 1
}
clipboard_is_not() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]; }
# The result field's text in the main window WINDOW: click into it, select
# all, copy, read the clipboard once the program has taken it over from a
# marker put there first. The program answers only after it has handled every
# key and click before these.
result_text() {
    printf '%s' "(marker)" | xclip -selection clipboard
    click_on "$1" chargeTimeEdit
    xdotool key ctrl+a ctrl+c
    if wait_for clipboard_is_not "(marker)"; then
        xclip -o -selection clipboard 2>/dev/null
    else
        echo "(nothing copied in ${TOLVIK_WAIT_SECONDS:-60} s)"
    fi
}

# screenshot WINDOW FILE [IMPORT OPTIONS...]: a screenshot of the window once
# it is drawn: the same pixels twice in a row, a tenth of a second apart. A
# PNG is written without time stamps, so the same picture is the same file.
screenshot() {
    local window=$1 file=$2 deadline=$((SECONDS + ${TOLVIK_WAIT_SECONDS:-60})) last this
    shift 2
    last=$(mktemp) this=$(mktemp)
    import -silent -window "$window" "$@" ppm:"$last"
    while sleep 0.1 && import -silent -window "$window" "$@" ppm:"$this" && ! cmp -s "$last" "$this" &&
        [ "$SECONDS" -lt "$deadline" ]; do
        mv "$this" "$last"
    done
    convert "$this" -define png:exclude-chunks=date,time "$file"
    rm -f "$last" "$this"
}

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

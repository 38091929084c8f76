#!/usr/bin/env bash
# The real program in a real X server, driven with xdotool as a user would.
# Run inside x_session.sh. usage: tst_program.sh PATH/TO/tolvik
set -uo pipefail

program=$1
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

# Waits for a visible window with exactly this name; prints its id.
wait_window() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            echo "$id"
            return 0
        done
        sleep 0.05
    done
    return 1
}
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}
window_name() { xprop -id "$1" _NET_WM_NAME | sed -e 's/^[^=]*= "//' -e 's/"$//'; }
click_at() { # click_at WINDOW X Y (client coordinates)
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.1
}
# The result field's text: click into it, select all, copy, read the clipboard.
result_text() {
    click_at "$1" 60 138
    xdotool key ctrl+a ctrl+c
    sleep 0.1
    xclip -o -selection clipboard 2>/dev/null
}
start() {
    "$program" &
    pid=$!
    main=$(wait_window "Квармель") || {
        echo "FAIL!  : the main window did not appear"
        exit 1
    }
    sleep 0.3
}
wait_exit() { # waits up to 5 s for the program to end; sets code to its exit code
    code=timeout
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            code=$?
            return
        fi
        sleep 0.05
    done
    kill "$pid"
}

# --- A session: type, read the result, fault, dialogs, close box -----------
start
check "caption as the window manager shows it" "Квармель" "$(window_name "$main")"
allowed=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
check "no maximise action" "no" "$(grep -q MAXIMIZE <<<"$allowed" && echo yes || echo no)"
check "minimise action" "yes" "$(grep -q MINIMIZE <<<"$allowed" && echo yes || echo no)"
check "fixed size" "yes" "$(xprop -id "$main" WM_NORMAL_HINTS | grep -q 'minimum size: 124 by 241' &&
    xprop -id "$main" WM_NORMAL_HINTS | grep -q 'maximum size: 124 by 241' && echo yes || echo no)"
check "program icon" "yes" "$(xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && echo yes || echo no)"
check "result field at start" "16" "$(result_text "$main")"

click_at "$main" 60 90 # the current field: selects all
xdotool type --delay 50 "250"
check "result after typing 250 as the current" " 4.96" "$(result_text "$main")"

click_at "$main" 60 90
xdotool type "0"
box=
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Квармель$' | grep -vx "$main" | head -1)
    [ -n "$box" ] && break
    sleep 0.05
done
check "a message box for a zero current" "yes" "$([ -n "$box" ] && echo yes || echo no)"
if [ -n "$box" ]; then
    check "message box caption" "Квармель" "$(window_name "$box")"
    xdotool key Return
    sleep 0.3
fi
check "program runs after the fault" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"
check "result kept after the fault" " 4.96" "$(result_text "$main")"

for dialog in "63 166:О программе...:close box" "63 182:Дополнительная информация:Enter"; do
    IFS=: read -r at caption how <<<"$dialog"
    click_at "$main" $at
    if id=$(wait_window "$caption"); then
        check "dialog caption as the window manager shows it" "$caption" "$(window_name "$id")"
        if [ "$how" = "close box" ]; then
            wmctrl -c "$caption"
        else
            xdotool key Return
        fi
        wait_gone "$caption"
        check "dialog '$caption' closed by $how" "yes" "$(xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 && echo no || echo yes)"
    else
        check "dialog '$caption' opens" "yes" "no"
    fi
    check "program runs after the dialog" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"
done

wmctrl -c "Квармель"
wait_exit
check "exit code after the close box" "0" "$code"

# --- Enter right after start clicks the focused Exit button ----------------
for desktop in "" GNOME; do
    XDG_CURRENT_DESKTOP=$desktop start
    xdotool key Return
    wait_exit
    check "exit code after Enter at start (XDG_CURRENT_DESKTOP='$desktop')" "0" "$code"
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

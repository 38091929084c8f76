#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real tolvik.exe on Windows' API under Wine, in a real X server (a Wine
# window is an X11 window), driven with xdotool as a user would: its window,
# typing and results, the failure box, both dialogs, the keyboard, the
# command line, and a minimised start. With TOLVIK_SCREENSHOTS set, a
# screenshot of each window goes there. Run inside x_session.sh, with
# WINEPREFIX set. usage: tst_program.sh PATH/TO/tolvik.exe
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
form=$here/../../ui/main_window.ui
# shellcheck source=../e2e/checks.sh
. "$here/../e2e/checks.sh"
# The Windows program must not be told of the Linux platform plugins.
unset QT_QPA_PLATFORM
stop_wine() { wineserver -k 2>/dev/null; }
trap stop_wine EXIT

shoot() { # shoot WINDOW NAME: with TOLVIK_SCREENSHOTS, once drawn
    if [ -n "${TOLVIK_SCREENSHOTS:-}" ]; then
        screenshot "$1" "$TOLVIK_SCREENSHOTS/$2.png" -frame
    fi
}
other_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$main" | head -1 | grep .; }

# --- The window, typing, results ------------------------------------------
start wine "$program"
expect "the main window active" is_active "$main"
check "caption" "$TOLVIK_TITLE" "$(window_name "$main")"
read -r _ _ width height < <("$here/../e2e/form_geometry.py" "$form" MainWindow)
check "client area of the form's size" "${width}x$height" "$(client_size "$main")"
shoot "$main" main-window
check "result field at start" "16" "$(result_text "$main")"

# The keyboard alone: Exit has the focus; Tab enters the capacity with all of
# it selected, then the current.
click_on "$main" capacityEdit # the focus now on the capacity; back to Exit by Shift+Tab
xdotool key shift+Tab
xdotool key Tab
xdotool type --delay 100 2500
xdotool key Tab
xdotool type --delay 100 250
check "2500 mA*h charged at 250 mA" "16.00" "$(result_text "$main")"

click_on "$main" currentEdit
xdotool type --delay 100 abc
check "an invalid current" "-" "$(result_text "$main")"
click_on "$main" currentEdit
xdotool type --delay 100 250
check "the current typed again" "16.00" "$(result_text "$main")"

# --- A zero current: the failure box --------------------------------------
click_on "$main" currentEdit
xdotool type "0"
if box=$(wait_for other_window "$TOLVIK_TITLE"); then
    check "the failure box's caption" "$TOLVIK_TITLE" "$(window_name "$box")"
    shoot "$box" failure-box
    xdotool key Return
    expect "the failure box closed by Enter on its OK" eval "! other_window '$TOLVIK_TITLE' >/dev/null"
else
    check "a failure box for a zero current" yes no
fi
check "the program runs on after the failure" yes "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"
check "the result kept after the failure" "16.00" "$(result_text "$main")"

# --- The dialogs: from their links, Escape ignored, closed by OK ----------
# After Escape, the dialog's text is copied by the keyboard (Tab into it, then
# Ctrl+A, Ctrl+C): once the copy has come, the dialog has handled Escape too.
for dialog in "aboutLink:О программе...:about-dialog" "referenceLink:Дополнительная информация:reference-dialog"; do
    IFS=: read -r link caption shot <<<"$dialog"
    click_on "$main" "$link"
    if id=$(wait_window "$caption"); then
        expect "'$caption' active" is_active "$id"
        shoot "$id" "$shot"
        printf '%s' "(marker)" | xclip -selection clipboard
        xdotool key Escape Tab ctrl+a ctrl+c
        expect "'$caption': its text copied after Escape" clipboard_is_not "(marker)"
        check "'$caption' stays open on Escape" yes "$(window_named "$caption" >/dev/null && echo yes || echo no)"
        xdotool key shift+Tab Return # back to OK, which closes
        expect "'$caption' closed by Enter on OK" eval "! window_named '$caption' >/dev/null"
    else
        check "'$caption' opens from its link" yes no
    fi
done
expect "the main window active after the dialogs" is_active "$main"
xdotool key F1
if id=$(wait_window "Дополнительная информация"); then
    check "F1 opens the reference notes" yes yes
    xdotool key Return
    expect "the reference notes closed by Enter" eval "! window_named 'Дополнительная информация' >/dev/null"
else
    check "F1 opens the reference notes" yes no
fi

# The tab order goes round to Exit, where Enter ends the program.
expect "the main window active again" is_active "$main"
click_on "$main" currentEdit
xdotool key Tab Return
wait_exit stop_wine
check "Tab from the current to Exit, Enter: exit code" 0 "$code"

# --- A start the shortcut asks to be minimised ----------------------------
wine start /min /unix "$program" &
if main=$(wait_for eval "xdotool search --name '^$TOLVIK_TITLE\$' | head -1 | grep ."); then
    is_minimised() { xprop -id "$main" WM_STATE | grep -q 'Iconic'; }
    expect "start /min: the window minimised" is_minimised
else
    check "start /min: the window made" yes no
fi
wineserver -k 2>/dev/null

# --- The command line: to the console it was started from, or a file -------
out=$(mktemp)
err=$(mktemp)
wine "$program" --version >"$out" 2>"$err"
check "--version: exit code" 0 "$?"
check "--version: the version" "$TOLVIK_NAME $TOLVIK_VERSION" "$(head -1 "$out" | tr -d '\r')"
check "--version: the licence" yes "$(grep -q 'Лицензия GPL-3.0-or-later' "$out" && echo yes || echo no)"
wine "$program" --help >"$out" 2>"$err"
check "--help: exit code" 0 "$?"
check "--help: in Russian" yes "$(grep -q "Использование: $TOLVIK_NAME" "$out" && echo yes || echo no)"
wine "$program" --frobnicate >"$out" 2>"$err"
check "an unknown option: exit code" 2 "$?"
check "an unknown option: named on standard error" yes "$(grep -qF '«--frobnicate»' "$err" && echo yes || echo no)"
# The arguments reach the program as UTF-8 (its manifest's code page), whole.
wine "$program" --ёлка >"$out" 2>"$err"
check "an unknown Cyrillic option: exit code" 2 "$?"
check "an unknown Cyrillic option: named whole" "$TOLVIK_NAME: неизвестный параметр «--ёлка»" "$(head -1 "$err" | tr -d '\r')"
rm -f "$out" "$err"

finish

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The link labels as a user sees them, measured in screenshots of the real
# program: pure blue on the light default theme, and readable (a contrast of at
# least 4.5:1 with the background) under a dark GTK theme, in the main window
# and in the About dialog. Run inside x_session.sh.
# usage: tst_theme.sh PATH/TO/tolvik
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
shots=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$shots"' EXIT
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"
geometry() { "$here/form_geometry.py" "$here/../../ui/$1.ui" "$2"; } # X Y WIDTH HEIGHT
# The link's contrast in a screenshot of WINDOW, its colour and the
# background's: "RATIO #link #background". Once the link is drawn, that is.
measure() { # measure WINDOW FORM LABEL
    local shot=$shots/$2-$3.png result deadline=$((SECONDS + 60))
    while :; do
        import -window "$1" "$shot"
        # shellcheck disable=SC2046
        result=$("$here/link_contrast.py" "$shot" $(geometry "$2" "$3") | awk '{ print $1, $3, $2 }')
        [ "${result%% *}" = "1.00" ] && [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    echo "$result"
}
is_dark() { [ $((16#${1:1:2})) -lt 128 ] && [ $((16#${1:3:2})) -lt 128 ] && [ $((16#${1:5:2})) -lt 128 ]; }
readable() { awk -v ratio="$1" 'BEGIN { exit !(ratio >= 4.5) }'; }
# Light default: the links are the form's pure blue.
start "$program"
for label in aboutLink referenceLink; do
    read -r ratio colour _ < <(measure "$main" main_window "$label")
    check "light theme: $label is pure blue" "#0000ff" "$colour"
    check "light theme: $label readable ($ratio:1)" yes "$(readable "$ratio" && echo yes || echo no)"
done
kill "$pid"
wait "$pid" 2>/dev/null

# Dark theme: every link readable, in the main window and the About dialog.
start env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$program"
for label in aboutLink referenceLink; do
    read -r ratio colour background < <(measure "$main" main_window "$label")
    check "dark theme: $label on a dark background ($background)" yes "$(is_dark "$background" && echo yes || echo no)"
    check "dark theme: $label readable ($ratio:1, $colour)" yes "$(readable "$ratio" && echo yes || echo no)"
done
read -r x y width height < <(geometry main_window aboutLink)
xdotool mousemove --sync --window "$main" $((x + width / 2)) $((y + height / 2)) click 1
if about=$(wait_window "О программе..."); then
    read -r ratio colour _ < <(measure "$about" about_dialog addressLink)
    check "dark theme: the About address readable ($ratio:1, $colour)" yes "$(readable "$ratio" && echo yes || echo no)"
    xdotool key Return
else
    check "dark theme: the About dialog opens" yes no
fi

finish

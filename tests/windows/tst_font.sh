#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tolvik.exe on a Windows that has the bitmap "MS Sans Serif" the forms were
# first laid out for, as every Windows has it: Wine's, the Cyrillic
# (sserifer.fon) and the Western (sserife.fon) one in turn, installed as
# Windows installs its own fonts. At the display's DPI (Wine's LogPixels), the
# main window is the same picture as on a Windows without that font, and the
# widget tests' layout cases pass: no label clipped, every control in the
# carried FreeSans, a scalable font. Run inside x_session.sh, with WINEPREFIX
# set. With TOLVIK_SCREENSHOTS set, the main window's pictures go there.
# usage: tst_font.sh DPI PATH/TO/tolvik.exe FOLDER_OF_THE_WIDGET_TESTS
#                    FOLDER_OF_THE_FONTS
set -uo pipefail

dpi=$1
program=$2
tests=$3
fonts=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/checks.sh
. "$here/../e2e/checks.sh"
# shellcheck source=wine.sh
. "$here/wine.sh"
unset QT_QPA_PLATFORM
work=$(mktemp -d)
font_name="MS Sans Serif 8,10,12,14,18,24"
trap 'for font in sserifer.fon sserife.fon; do remove_font "$font" "$font_name"; done; set_dpi 96; rm -rf "$work"' EXIT
set_dpi "$dpi"

# main_window_picture FILE: the main window as the program opens it (Exit
# focused, the pointer away), once drawn.
main_window_picture() {
    start wine "$program"
    expect "the main window active" is_active "$main"
    xdotool mousemove 0 0
    screenshot "$main" "$1"
    wineserver -k 2>/dev/null
    wait "$pid" 2>/dev/null
}

main_window_picture "$work/without.png"
for font in sserifer.fon sserife.fon; do
    add_font "$fonts/$font" "$font_name"
    main_window_picture "$work/with-$font.png"
    check "with $font at $dpi dpi: the main window the same picture as without it" 0 \
        "$(compare -metric AE "$work/without.png" "$work/with-$font.png" null: 2>&1)"
    check_layout_cases "with $font at $dpi dpi" "$tests"
    remove_font "$fonts/$font" "$font_name"
done
if [ -n "${TOLVIK_SCREENSHOTS:-}" ]; then
    cp "$work/without.png" "$TOLVIK_SCREENSHOTS/main-window-$dpi-dpi.png"
    for font in sserifer.fon sserife.fon; do
        cp "$work/with-$font.png" "$TOLVIK_SCREENSHOTS/main-window-$dpi-dpi-with-${font%.fon}.png"
    done
fi

finish

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on Wayland, under a headless Weston: what it tells the
# compositor of its main window (title, app id matching the desktop entry,
# fixed size), read from the protocol log (WAYLAND_DEBUG=1).
# usage: tst_wayland.sh PATH/TO/tolvik
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
read -r _ _ width height < <("$here/form_geometry.py" "$here/../../ui/main_window.ui" MainWindow)
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
log=$XDG_RUNTIME_DIR/protocol.log
socket=wayland-tolvik-test
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
compositor=$!
trap 'kill $program_pid $compositor 2>/dev/null; wait 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
wait_for test -S "$XDG_RUNTIME_DIR/$socket" || {
    echo "FAIL!  : weston did not start"
    cat "$XDG_RUNTIME_DIR/weston.log"
    exit 1
}

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$log" &
program_pid=$!
# The toplevel is announced, and its first frame drawn and committed.
announced() { grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$log" && grep -q 'wl_surface@[0-9]*\.attach' "$log"; }
check "the main window is announced and drawn" yes "$(wait_for announced && echo yes || echo no)"
request() { grep -o "xdg_toplevel@[0-9]*\.$1(.*)" "$log" | head -1 | sed 's/^[^(]*(\(.*\))$/\1/'; }
check "title" "\"$TOLVIK_TITLE\"" "$(request set_title)"
check "app id: the desktop entry's id" "\"$TOLVIK_APP_ID\"" "$(request set_app_id)"
check "minimum size" "$width, $height" "$(request set_min_size)"
check "maximum size: the same, a fixed size" "$width, $height" "$(request set_max_size)"
check "the program runs" yes "$(kill -0 $program_pid 2>/dev/null && echo yes || echo no)"

finish

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in a fresh X server (Xvfb) with a window manager (Openbox),
# so that windows get frames, activation and close requests as on a desktop.
# The screen is 1280x1024x24, or TOLVIK_SCREEN (WIDTHxHEIGHTxDEPTH).
# usage: x_session.sh COMMAND [ARG...]
set -euo pipefail

# Window names are UTF-8: xdotool and xprop need a UTF-8 locale to match them.
export LC_ALL=C.UTF-8

if [ -z "${TOLVIK_IN_X_SESSION:-}" ]; then
    export TOLVIK_IN_X_SESSION=1
    exec xvfb-run -a -s "-screen 0 ${TOLVIK_SCREEN:-1280x1024x24} -dpi 96" "$0" "$@"
fi

# The session's caches and run-time files (Openbox's log, the accessibility
# bus, GTK's settings, Mesa's shaders, ...) in a folder of its own, not the
# home folder's.
session=$(mktemp -d)
mkdir -m 700 "$session/runtime"
export XDG_CACHE_HOME=$session/cache XDG_RUNTIME_DIR=$session/runtime
openbox --sm-disable >"$session/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$session"' EXIT
# Openbox takes a while to start on a busy machine: wait for it, generously.
seconds=${TOLVIK_WAIT_SECONDS:-60}
seconds=${seconds%.*}
deadline=$((SECONDS + seconds))
until wmctrl -m >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
        echo "x_session.sh: the window manager did not start in $seconds s; it said:" >&2
        cat "$session/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done
"$@"

#!/usr/bin/env bash
# Runs a command in a fresh X server (Xvfb) with a window manager (Openbox),
# so that windows get frames, activation and close requests as on a desktop.
# usage: x_session.sh COMMAND [ARG...]
set -euo pipefail

# Window names are UTF-8: xdotool and xprop need a UTF-8 locale to match them.
export LC_ALL=C.UTF-8

if [ -z "${TOLVIK_IN_X_SESSION:-}" ]; then
    export TOLVIK_IN_X_SESSION=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.05
done
wmctrl -m >/dev/null
"$@"

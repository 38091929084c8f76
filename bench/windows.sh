#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up of tolvik.exe under Wine against the toolkit's floor built the
# same way (the main window's form on Qt's plain widgets, static Qt, MinGW):
# the time from process start to the window mapped, medians of interleaved
# runs, in one X server with a Wine prefix of its own kept running. Run by
# hand after ./setup.sh test: bench/windows.sh [RUNS] (default 10).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build-windows

if [ -z "${TOLVIK_BENCH_IN_X:-}" ]; then
    export TOLVIK_BENCH_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

runs=${1:-10}
cmake --build "$build" --target tolvik bench_floor >/dev/null
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM
trap 'wineserver -k; rm -rf "$WINEPREFIX"' EXIT
wine wineboot --init >/dev/null 2>&1
wineserver --wait
wineserver --persistent # the server stays up between runs, as on a desktop

declare -A figure
while read -r key value; do figure[$key]=$value; done < <(
    "$here/startup.py" "$runs" floor="wine $build/bench_floor.exe" tolvik="wine $build/tolvik.exe"
)
echo "| measure, under Wine | floor (Qt Widgets) | tolvik.exe | tolvik / floor |"
echo "|---|---|---|---|"
echo "| start to mapped window, median of $runs (ms) | ${figure[floor_start_ms]} | ${figure[tolvik_start_ms]} | $(awk -v a="${figure[tolvik_start_ms]}" -v b="${figure[floor_start_ms]}" 'BEGIN { printf "%.2f", a / b }') |"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows files against the floor of Windows' own controls (a plain Win32
# window with the main window's controls, bench/win32_floor.cpp, built the
# same way): the stripped sizes of tolvik.exe and the floor, the installer's
# and the zip's; and under Wine the time from process start to the window
# mapped, the two started in turn (medians of the alternating runs, in one X
# server with a Wine prefix of its own kept running). With OTHER.exe, a third
# program measured beside them (an earlier tolvik.exe). Run by hand after
# ./setup.sh test: bench/windows.sh [RUNS] [OTHER.exe] (default 10 runs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build-windows

if [ -z "${TOLVIK_BENCH_IN_X:-}" ]; then
    export TOLVIK_BENCH_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

runs=${1:-10}
other=${2:-}
cmake --build "$build" --target tolvik bench_win32_floor release_program >/dev/null
(cd "$here/.." && cpack --preset windows >/dev/null)
work=$(mktemp -d)
export WINEPREFIX=$work/wine-prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k; rm -rf "$work"' EXIT

x86_64-w64-mingw32-strip -o "$work/floor.exe" "$build/bench/bench_win32_floor.exe"
kib() { awk -v bytes="$(stat -c %s "$1")" 'BEGIN { printf "%.0f", bytes / 1024 }'; }
echo "| file | size (KiB) |"
echo "|---|---|"
echo "| tolvik.exe, stripped | $(kib "$build/release/tolvik.exe") |"
echo "| the floor, stripped | $(kib "$work/floor.exe") |"
for package in "$build"/release/tolvik-*-windows-x64.exe "$build"/release/tolvik-*-windows-x64.zip; do
    echo "| ${package##*/} | $(kib "$package") |"
done
echo

wine wineboot --init >/dev/null 2>&1
wineserver --wait
wineserver --persistent # the server stays up between runs, as on a desktop
programs=(floor="wine $work/floor.exe" tolvik="wine $build/release/tolvik.exe")
[ -n "$other" ] && programs+=(other="wine $other")
declare -A figure
while read -r key value; do figure[$key]=$value; done < <("$here/startup.py" "$runs" "${programs[@]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "| measure, under Wine | floor (Win32) | tolvik.exe | tolvik / floor |"
echo "|---|---|---|---|"
echo "| start to mapped window, median of $runs (ms) | ${figure[floor_start_ms]} | ${figure[tolvik_start_ms]} |" \
    "$(ratio "${figure[tolvik_start_ms]}" "${figure[floor_start_ms]}") |"
if [ -n "$other" ]; then
    echo
    echo "$other: ${figure[other_start_ms]} ms," \
        "$(ratio "${figure[other_start_ms]}" "${figure[floor_start_ms]}") of the floor's"
fi

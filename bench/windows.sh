#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows files, the 64-bit program's and the 32-bit one's, each against
# the floor of Windows' own controls of its architecture (a plain Win32
# window with the main window's controls, bench/win32_floor.cpp, built the
# same way): the stripped sizes of tolvik.exe and the floor, the installer's
# and the zip's; and under Wine the time from process start to the window
# mapped, the four started in turn, each by Wine's loader of its architecture
# (medians of the alternating runs, in one X server with a 64-bit Wine prefix
# of its own kept running, where the 32-bit ones run as on a 64-bit Windows).
# With OTHER.exe, a program measured beside them (an earlier tolvik.exe). Run
# by hand after ./setup.sh test:
# bench/windows.sh [RUNS] [OTHER.exe] (default 10 runs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TOLVIK_BENCH_IN_X:-}" ]; then
    export TOLVIK_BENCH_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

runs=${1:-10}
other=${2:-}
work=$(mktemp -d)
export WINEPREFIX=$work/wine-prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k; rm -rf "$work"' EXIT

kib() { awk -v bytes="$(stat -c %s "$1")" 'BEGIN { printf "%.0f", bytes / 1024 }'; }
programs=()
echo "| file | size (KiB) |"
echo "|---|---|"
for architecture in x64 x86; do
    # shellcheck source=../tests/windows_program/architecture.sh
    . "$here/../tests/windows_program/architecture.sh" "$architecture"
    build=$here/../$build_folder
    cmake --build "$build" --target tolvik bench_win32_floor release_program >/dev/null
    (cd "$here/.." && cpack --preset "$preset" >/dev/null)
    "$triplet-strip" -o "$work/floor-$architecture.exe" "$build/bench/bench_win32_floor.exe"
    echo "| tolvik.exe ($architecture), stripped | $(kib "$build/release/tolvik.exe") |"
    echo "| the floor ($architecture), stripped | $(kib "$work/floor-$architecture.exe") |"
    for package in "$build"/release/tolvik-*-windows-"$architecture".exe "$build"/release/tolvik-*-windows-"$architecture".zip; do
        echo "| ${package##*/} | $(kib "$package") |"
    done
    programs+=("floor_$architecture=$wine_loader $work/floor-$architecture.exe"
        "tolvik_$architecture=$wine_loader $build/release/tolvik.exe")
done
echo

wine wineboot --init >/dev/null 2>&1
wineserver --wait
wineserver --persistent # the server stays up between runs, as on a desktop
[ -n "$other" ] && programs+=(other="wine $other")
declare -A figure
while read -r key value; do figure[$key]=$value; done < <("$here/startup.py" "$runs" "${programs[@]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "| start to mapped window under Wine, median of $runs (ms) | floor (Win32) | tolvik.exe | tolvik / floor |"
echo "|---|---|---|---|"
for architecture in x64 x86; do
    echo "| $architecture | ${figure[floor_${architecture}_start_ms]} | ${figure[tolvik_${architecture}_start_ms]} |" \
        "$(ratio "${figure[tolvik_${architecture}_start_ms]}" "${figure[floor_${architecture}_start_ms]}") |"
done
if [ -n "$other" ]; then
    echo
    echo "$other: ${figure[other_start_ms]} ms," \
        "$(ratio "${figure[other_start_ms]}" "${figure[floor_x64_start_ms]}") of the 64-bit floor's"
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build against the toolkit's floor built the same way (the main
# window's form on Qt's plain widgets, the same static Qt, MinGW): the
# stripped sizes of tolvik.exe and the floor, the installer's and the zip's
# sizes, the time Qt for Windows took to build, and under Wine the time from
# process start to the window mapped (medians of interleaved runs, in one X
# server with a Wine prefix of its own kept running). Run by hand after
# ./setup.sh test: bench/windows.sh [RUNS] (default 10). With
# --rebuild-qt, Qt for Windows is first built again from an empty cache.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build-windows

if [ "${1:-}" = --rebuild-qt ] || [ "${2:-}" = --rebuild-qt ]; then
    rm -rf "${XDG_CACHE_HOME:-$HOME/.cache}/tolvik"/qt-*-mingw-*
    "$here/../tools/windows-qt.sh" >/dev/null
fi
if [ -z "${TOLVIK_BENCH_IN_X:-}" ]; then
    export TOLVIK_BENCH_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "${1/--rebuild-qt/}"
fi

runs=${1:-10}
qt=$("$here/../tools/windows-qt.sh")
cmake --build "$build" --target tolvik bench_floor release_program >/dev/null
(cd "$here/.." && cpack --preset windows >/dev/null)
work=$(mktemp -d)
export WINEPREFIX=$work/wine-prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM
trap 'wineserver -k; rm -rf "$work"' EXIT

x86_64-w64-mingw32-strip -o "$work/bench_floor.exe" "$build/bench_floor.exe"
mib() { awk -v bytes="$(stat -c %s "$1")" 'BEGIN { printf "%.2f", bytes / 1048576 }'; }
echo "| file | size (MiB) |"
echo "|---|---|"
echo "| tolvik.exe, stripped | $(mib "$build/release/tolvik.exe") |"
echo "| the floor, stripped | $(mib "$work/bench_floor.exe") |"
for package in "$build"/release/tolvik-*-windows-x64.exe "$build"/release/tolvik-*-windows-x64.zip; do
    echo "| ${package##*/} | $(mib "$package") |"
done
echo "| Qt for Windows, as installed | $(du -sm "$qt" | cut -f1) |"
echo
echo "Qt for Windows was built in $(($(cat "$qt/.build-seconds") / 60)) min $(($(cat "$qt/.build-seconds") % 60)) s" \
    "on $(cat "$qt/.build-machine")."
echo

wine wineboot --init >/dev/null 2>&1
wineserver --wait
wineserver --persistent # the server stays up between runs, as on a desktop
declare -A figure
while read -r key value; do figure[$key]=$value; done < <(
    "$here/startup.py" "$runs" floor="wine $work/bench_floor.exe" tolvik="wine $build/release/tolvik.exe"
)
echo "| measure, under Wine | floor (Qt Widgets) | tolvik.exe | tolvik / floor |"
echo "|---|---|---|---|"
echo "| start to mapped window, median of $runs (ms) | ${figure[floor_start_ms]} | ${figure[tolvik_start_ms]} | $(awk -v a="${figure[tolvik_start_ms]}" -v b="${figure[floor_start_ms]}" 'BEGIN { printf "%.2f", a / b }') |"

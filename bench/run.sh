#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Speed of the program, measured side by side with the toolkit's floor in one
# X server (Xvfb, no window manager): start-up to mapped window and resident
# memory (medians of interleaved runs), key event to result inside the program,
# the memory 10,000 failure boxes leave (some four minutes), and the
# calculation core. Prints tables. Run by hand after ./setup.sh test
# has built the project (with the benchmarks): bench/run.sh [RUNS] (default 20).
# bench/profile.sh tells where the start-up goes beyond the floor, by cause.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build

if [ -z "${TOLVIK_BENCH_IN_X:-}" ]; then
    export TOLVIK_BENCH_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

runs=${1:-20}
export QT_QPA_PLATFORM=xcb
cmake --build "$build" --target tolvik bench_floor keystroke_bench calc_bench tst_soak >/dev/null
fc-cache >/dev/null 2>&1 || true

declare -A figure
while read -r key value; do figure[$key]=$value; done < <(
    "$here/startup.py" "$runs" floor="$build/bench/bench_floor" tolvik="$build/qt/tolvik"
    "$build/bench/keystroke_bench" 2>/dev/null
)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "| measure | floor (Qt Widgets) | tolvik | tolvik / floor | goal |"
echo "|---|---|---|---|---|"
echo "| start to mapped window, median of $runs (ms) | ${figure[floor_start_ms]} | ${figure[tolvik_start_ms]} | $(ratio "${figure[tolvik_start_ms]}" "${figure[floor_start_ms]}") | <= 1.05 |"
echo "| resident memory when shown, median (MiB) | ${figure[floor_rss_mib]} | ${figure[tolvik_rss_mib]} | $(ratio "${figure[tolvik_rss_mib]}" "${figure[floor_rss_mib]}") | <= 1.05 |"
echo "| key event to result, median of 10,000 (us) | | ${figure[keystroke_to_result_median_us]} | | < 50 |"
echo "| key event to result, 99th percentile (us) | | ${figure[keystroke_to_result_p99_us]} | | < 1000 |"
echo
echo "A field at its bound of ${figure[bound_chars]} characters:"
echo
echo "| measure | tolvik | goal |"
echo "|---|---|---|"
echo "| the largest paste it takes, with its repaint (ms) | ${figure[paste_at_bound_ms]} | |"
echo "| a keystroke in the full field, with its repaint (ms) | ${figure[keystroke_at_bound_ms]} | < 50 |"
echo "| processor time while the full field has the focus (%) | ${figure[focused_full_field_cpu_percent]} | < 1 |"
echo "| a refused 10 MB paste (ms) | ${figure[refused_paste_10MB_ms]} | |"
echo "| peak resident memory of the whole run (MiB) | ${figure[peak_rss_mib]} | |"
echo
# (In an X server of its own with a window manager, which activates windows.)
read -r boxes_at_100 boxes_at_10000 < <(TOLVIK_SOAK_BOXES=10000 QTEST_FUNCTION_TIMEOUT=1800000 "$here/../tests/support/x_session.sh" "$build/tests/tst_soak" messageBoxes 2>&1 |
    sed -n 's/.*after 100 message boxes: \([0-9.]*\) MiB; after 10000: \([0-9.]*\) MiB.*/\1 \2/p')
echo "| failure boxes, each drawn and answered | after 100 | after 10,000 | goal |"
echo "|---|---|---|---|"
echo "| resident memory (MiB) | $boxes_at_100 | $boxes_at_10000 | within 1 MiB |"
echo
"$build/bench/calc_bench" --benchmark_format=console 2>/dev/null | grep -E '^(chargeTime|readInteger)'

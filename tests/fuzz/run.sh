#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs each fuzz target the "fuzz" preset built for a while, starting from its
# seeds. New inputs go to a scratch folder; a finding stops the run with the
# crashing input and its report saved in build-fuzz/findings.
# usage: tests/fuzz/run.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build-fuzz
seconds=${1:-20}
mkdir -p "$build/findings"

ran=0
for program in "$build"/tests/fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    target=${program##*/}
    corpus=$(mktemp -d)
    status=0
    "$program" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$build/findings/" "$corpus" "$here/seeds/$target" >"$corpus.log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+== ERROR|SUMMARY)|Done [0-9]+ runs' \
        "$corpus.log" | sed "s/^/$target: /" || true
    if [ "$status" -ne 0 ]; then
        # The finding's whole report kept beside its input, and shown.
        mv "$corpus.log" "$build/findings/$target.log"
        rm -rf "$corpus"
        echo "$target: a finding; its report: $build/findings/$target.log" >&2
        tail -n 60 "$build/findings/$target.log" >&2
        exit "$status"
    fi
    rm -rf "$corpus" "$corpus.log"
    ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || {
    echo "run.sh: no fuzz target in $build/tests/fuzz: cmake --build --preset fuzz" >&2
    exit 1
}

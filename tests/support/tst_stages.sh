#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The test command's steps (tools/stages.sh): run all, a failed step does not
# stop the later ones, a step that needs it is skipped and says so, the
# summary gives each step's result, and the whole fails; stopping at the
# first failure where the command asks for that.
# usage: tst_stages.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=checks.sh
. "$here/checks.sh"

# run_steps MODE: a failing step, one that needs it, one that needs nothing,
# and one that needs that; prints what ran, the summary, and the status.
run_steps() {
    (
        stage_mode=$1
        # shellcheck source=../../tools/stages.sh
        . "$source_dir/tools/stages.sh"
        set -e
        stage "build" -- sh -c 'echo ran build; exit 3'
        stage "tests" "build" -- echo ran tests
        stage "format" -- echo ran format
        stage "tidy" "format" -- echo ran tidy
        stages_summary 2>&1
        stages_passed 2>/dev/null && echo "status 0" || echo "status $?"
    ) 2>/dev/null
    echo "ended $?"
}

all=$(run_steps all)
check "every step runs, but one that needs a failed step" "ran build ran format ran tidy" \
    "$(grep '^ran' <<<"$all" | tr '\n' ' ' | sed 's/ $//')"
# Each with its time in seconds, whatever it is on a busy machine.
times() { sed -E 's/, [0-9]+ s$/, N s/'; }
check "a failed step's result" "build: FAILED (exit status 3), N s" "$(grep '^build:' <<<"$all" | times)"
check "the step that needs it, skipped" 'tests: skipped, needs "build"' "$(grep '^tests:' <<<"$all")"
check "a step that passed" "tidy: passed, N s" "$(grep '^tidy:' <<<"$all" | times)"
check "the whole fails" "status 1" "$(grep '^status' <<<"$all")"

stop=$(run_steps stop)
check "stopping at the first failure" "ran build|ended 3" "$(grep -E '^(ran|ended)' <<<"$stop" | tr '\n' '|' | sed 's/|$//')"

passing=$(
    stage_mode=all
    # shellcheck source=../../tools/stages.sh
    . "$source_dir/tools/stages.sh"
    {
        stage "build" -- true
        stage "tests" "build" -- true
        stages_passed && echo "status 0"
    } 2>/dev/null
)
check "all passed: the whole passes" "status 0" "$passing"

finish

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Timed steps of a command, sourced by setup.sh. With stage_mode=all, every
# step runs whatever an earlier one gave, but for a step that needs an earlier
# one that did not pass: that step is skipped, and says so. With
# stage_mode=stop, a failed step's status is returned (and `set -e` stops).
# stages_summary prints each step's result and time; stages_passed fails
# where any step failed or was skipped.

declare -A stage_outcome=()
stage_lines=()
stage_failures=0

stage() { # stage NAME [NEEDED_STEP...] -- COMMAND...
    local name=$1 start=$SECONDS code=0 needed
    shift
    local needs=()
    while [ "$1" != -- ]; do
        needs+=("$1")
        shift
    done
    shift
    for needed in "${needs[@]}"; do
        if [ "${stage_outcome[$needed]:-}" != passed ]; then
            echo "=== $name: skipped: it needs \"$needed\", which did not pass" >&2
            stage_outcome[$name]=skipped
            stage_lines+=("$name: skipped, needs \"$needed\"")
            stage_failures=$((stage_failures + 1))
            return 0
        fi
    done
    echo "=== $name" >&2
    "$@" || code=$?
    if [ "$code" -eq 0 ]; then
        stage_outcome[$name]=passed
        stage_lines+=("$name: passed, $((SECONDS - start)) s")
        return 0
    fi
    stage_outcome[$name]=failed
    stage_lines+=("$name: FAILED (exit status $code), $((SECONDS - start)) s")
    stage_failures=$((stage_failures + 1))
    [ "${stage_mode:-stop}" = all ] || return "$code"
}

stages_summary() {
    [ ${#stage_lines[@]} -eq 0 ] || printf '%s\n' "${stage_lines[@]}" >&2
}

stages_passed() {
    if [ "$stage_failures" -gt 0 ]; then
        echo "$stage_failures step(s) failed or were skipped" >&2
        return 1
    fi
}

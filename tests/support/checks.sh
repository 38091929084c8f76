# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The checks of the test scripts (the packages', the installer's), sourced by
# each, with the program's facts (res/program.facts): check records a result
# and prints it as QtTest does; wait_for polls a condition and wait_window a
# window, each for a generous deadline, so that a busy machine only makes them
# slower, and expect records whether what it waited for came; finish prints
# the count and gives the script's exit code; start starts the program and
# finds its main window.

# What the program is: its title (the main window's caption), name, version.
# shellcheck source=../../res/program.facts
. "$(dirname "${BASH_SOURCE[0]}")/../../res/program.facts"

failures=0
passes=0

check() { # check DESCRIPTION EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        passes=$((passes + 1))
        echo "PASS   : $1"
    else
        failures=$((failures + 1))
        echo "FAIL!  : $1: expected '$2', got '$3'"
    fi
}

wait_for() { # wait_for COMMAND...: polls every 50 ms until it succeeds, for 60 s at most
    # (TOLVIK_WAIT_SECONDS where the program is slower: under the sanitizers)
    local deadline=$((SECONDS + ${TOLVIK_WAIT_SECONDS:-60}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

succeeds() { # succeeds DESCRIPTION COMMAND...: records whether COMMAND succeeds; shows its output where not
    local output
    if output=$("${@:2}" 2>&1); then
        check "$1" yes yes
    else
        check "$1" yes no
        sed 's/^/    /' <<<"$output"
    fi
}

expect() { # expect DESCRIPTION COMMAND...: waits for COMMAND to succeed, and records whether it did
    check "$1" yes "$(wait_for "${@:2}" && echo yes || echo "no, in ${TOLVIK_WAIT_SECONDS:-60} s")"
}

window_named() { # prints the id of a visible window with exactly this name
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .
}

wait_window() { # wait_window NAME: waits for a visible window with exactly this name; prints its id
    wait_for window_named "$1"
}

# start COMMAND...: starts the program in the background (COMMAND: the
# program and its arguments, after env or wine and theirs) and sets pid and
# main, its main window; where that window does not come, the script fails.
start() {
    "$@" &
    pid=$!
    main=$(wait_window "$TOLVIK_TITLE") || {
        echo "FAIL!  : the main window did not appear"
        exit 1
    }
}

# wait_exit [COMMAND...]: waits for the program started as $pid to end and
# sets code to its exit code; where it does not end in time, code is
# "timeout" and COMMAND (kill by default) ends it.
wait_exit() {
    code=timeout
    if wait_for eval "! kill -0 $pid 2>/dev/null"; then
        wait "$pid"
        code=$?
    elif [ $# -gt 0 ]; then
        "$@"
    else
        kill "$pid"
    fi
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

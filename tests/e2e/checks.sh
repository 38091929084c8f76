# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The checks of the end-to-end scripts, sourced by each: check records a
# result and prints it as QtTest does; wait_for polls a condition and
# wait_window a window, each for a generous deadline, so that a busy machine
# only makes them slower; finish prints the count and gives the script's exit
# code.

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

window_named() { # prints the id of a visible window with exactly this name
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .
}

wait_window() { # wait_window NAME: waits for a visible window with exactly this name; prints its id
    wait_for window_named "$1"
}

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# The checks of the end-to-end scripts, sourced by each: check records a
# result and prints it as QtTest does; wait_for polls a condition; finish
# prints the count and gives the script's exit code.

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

wait_for() { # wait_for COMMAND...: polls every 50 ms for 10 s at most
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

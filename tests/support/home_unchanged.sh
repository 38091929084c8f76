#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The home and the temporary folder the tests are given (HOME and TMPDIR,
# folders of the build's own): "make" makes both anew and empty, before the
# first test; "check" fails, naming them, where anything was left in either
# after the last. Whatever else the machine runs meanwhile writes to its own
# home, not this one.
# usage: home_unchanged.sh make|check HOME TMPDIR
set -euo pipefail
home=$2
temporary=$3

case "$1" in
make)
    rm -rf "$home" "$temporary"
    mkdir -p "$home" "$temporary"
    ;;
check)
    left=$(find "$home" "$temporary" -mindepth 1 -printf '%p %y %s\n' 2>/dev/null | sort)
    if [ -n "$left" ]; then
        echo "FAIL!  : the tests left files in their home or temporary folder:"
        head -n 40 <<<"$left"
        exit 1
    fi
    echo "PASS   : the tests' home ($home) and temporary folder ($temporary) as empty as before"
    ;;
*)
    echo "usage: $0 make|check HOME TMPDIR" >&2
    exit 2
    ;;
esac

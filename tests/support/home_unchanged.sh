#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The homes and temporary folders the tests are given (HOME and TMPDIR: a
# folder of each test's own under each of two folders of the build's):
# "make" makes them anew and empty, before the first test; "check" fails
# where anything was left in any after the last, naming the test whose
# folder it is and the file. Whatever else the machine runs meanwhile writes
# to its own home, not these.
# usage: home_unchanged.sh make HOME TMPDIR TEST... | check HOME TMPDIR
set -euo pipefail
home=$2
temporary=$3

case "$1" in
make)
    rm -rf "$home" "$temporary"
    mkdir -p "$home" "$temporary"
    for test in "${@:4}"; do
        mkdir "$home/$test" "$temporary/$test"
    done
    ;;
check)
    # Each left file as "TEST: PATH (TYPE, SIZE)", the test its folder's;
    # anything beside the tests' folders, as its own path.
    left=$(for folder in "$home" "$temporary"; do
        find "$folder" -mindepth 1 \( -path "$folder/*/*" -o ! -type d \) -printf '%P %y %s\n' 2>/dev/null |
            sed -E "s|^([^/ ]+)/([^ ]+) (.) (.*)\$|\1: $folder/\1/\2 (\3, \4 bytes)|; t; s|^([^ ]+) (.) (.*)\$|$folder/\1 (\2, \3 bytes)|"
    done | sort)
    if [ -n "$left" ]; then
        echo "FAIL!  : the tests left files in their homes or temporary folders:"
        head -n 40 <<<"$left"
        exit 1
    fi
    echo "PASS   : the tests' homes ($home/TEST) and temporary folders ($temporary/TEST) as empty as before"
    ;;
*)
    echo "usage: $0 make HOME TMPDIR TEST... | check HOME TMPDIR" >&2
    exit 2
    ;;
esac

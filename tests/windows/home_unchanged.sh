#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The home folder as the Windows tests found it: "record" writes what it holds
# (every file and folder, with its size and time) to LIST, before the first
# test; "compare" fails, naming them, where files were added, removed or
# changed since, after the last. The build folder is left out, where it lies
# in the home folder: the tests write there.
# usage: home_unchanged.sh record|compare LIST BUILD_DIR
set -euo pipefail
list=$2
build=$(realpath "$3")
home=$(realpath "$HOME")

listing() {
    find "$home" -path "$build" -prune -o -printf '%p %y %s %T@\n' 2>/dev/null | sort
}

case "$1" in
record) listing >"$list" ;;
compare)
    if ! changes=$(diff "$list" <(listing)); then
        echo "FAIL!  : the Windows tests changed the home folder ($home):"
        grep '^[<>]' <<<"$changes" | head -n 40
        exit 1
    fi
    echo "PASS   : the home folder as it was before the Windows tests"
    ;;
*)
    echo "usage: $0 record|compare LIST BUILD_DIR" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release files, both programs', come out the same to the bit
# from two builds on one machine that differ where they can: built in two
# clones of the sources, one in a folder of another name and depth, its files
# given another time, under another home folder (and cache), time zone,
# language and umask, they are compared file by file (diffoscope tells how
# any differ). Run by hand, not by the test command; a few minutes.
# usage: tests/windows_program/reproduce_elsewhere.sh [WORK_DIR]   (default: a new temporary folder)
set -uo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../support/checks.sh
. "$source_dir/tests/support/checks.sh"
# shellcheck source=../support/build_elsewhere.sh
. "$source_dir/tests/support/build_elsewhere.sh"
work=${1:-$(mktemp -d)}
mkdir -p "$work"
echo "working in $work"

# Both clones first, of the same sources.
rm -rf "$work/here" "$work/elsewhere" "$work/another-home"
clone_working_tree "$source_dir" "$work/here" || exit 1
clone_working_tree "$source_dir" "$work/elsewhere/build-of-tolvik" "2003-04-05 06:07:08" || exit 1
logged "$work/here.log" windows_release "$work/here" || exit 1
(
    export HOME=$work/another-home XDG_CACHE_HOME=$work/another-home/another-cache TZ=Asia/Vladivostok \
        LANG=C LC_ALL=C
    mkdir -p "$XDG_CACHE_HOME"
    umask 077
    logged "$work/elsewhere/build-of-tolvik.log" windows_release "$work/elsewhere/build-of-tolvik"
) || exit 1

first=$work/here/build-windows/release
second=$work/elsewhere/build-of-tolvik/build-windows/release
check "the released files, the same from both builds" "$(cd "$first" && ls -R)" "$(cd "$second" && ls -R)"
same_files "$first" "$second"
same_bits "x86/tolvik.exe: the same from both builds" "$first/x86/tolvik.exe" "$second/x86/tolvik.exe"
echo "SHA256SUMS here:"
cat "$first/SHA256SUMS"
echo "SHA256SUMS elsewhere:"
cat "$second/SHA256SUMS"
finish

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release files come out the same to the bit whoever builds them
# and wherever: built once against this machine's Qt for Windows, and once in
# another folder, under another home folder, against a Qt for Windows built
# anew in another cache folder, they are compared file by file (diffoscope
# tells how any differ). Run by hand, not by the test command: it builds Qt
# for Windows a second time (some 20 to 40 minutes on two cores), or takes
# the one an earlier run left in WORK_DIR.
# usage: tests/windows/reproduce_elsewhere.sh [WORK_DIR]   (default: a new temporary folder)
set -uo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../e2e/checks.sh
. "$source_dir/tests/e2e/checks.sh"
# shellcheck source=../support/build_elsewhere.sh
. "$source_dir/tests/support/build_elsewhere.sh"
work=${1:-$(mktemp -d)}
mkdir -p "$work"
echo "working in $work"

# release_files FOLDER: makes the Windows files in the sources of FOLDER as
# ./setup.sh windows does, against the Qt for Windows of the environment's
# cache folder.
release_files() {
    local folder=$1 qt
    qt=$("$folder/tools/windows-qt.sh") || return 1
    echo "Qt for Windows: $qt" >&2
    (
        cd "$folder" &&
            TOLVIK_WINDOWS_QT=$qt cmake --preset windows -DBUILD_TESTING=OFF -DTOLVIK_BENCH=OFF >"$folder.log" 2>&1 &&
            cmake --build --preset windows >>"$folder.log" 2>&1 &&
            cpack --preset windows >>"$folder.log" 2>&1
    ) || {
        tail -n 30 "$folder.log" >&2
        return 1
    }
}

# Both clones first, of the same sources.
rm -rf "$work/here" "$work/elsewhere"
clone_working_tree "$source_dir" "$work/here" || exit 1
clone_working_tree "$source_dir" "$work/elsewhere/build-of-tolvik" || exit 1
release_files "$work/here" || exit 1
(
    export HOME=$work/another-home XDG_CACHE_HOME=$work/another-home/another-cache
    mkdir -p "$XDG_CACHE_HOME"
    release_files "$work/elsewhere/build-of-tolvik"
) || exit 1

first=$work/here/build-windows/release
second=$work/elsewhere/build-of-tolvik/build-windows/release
same_files "$first" "$second"
echo "SHA256SUMS here:"
cat "$first/SHA256SUMS"
echo "SHA256SUMS elsewhere:"
cat "$second/SHA256SUMS"
finish

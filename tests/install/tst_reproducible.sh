#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package is reproducible: built twice from the same sources, in
# clones of different names, at different times (the files' times differ
# too), in the time zones UTC and UTC+10, under the umasks 022 and 002, the
# first time as the README builds it (no SOURCE_DATE_EPOCH: the last
# commit's time serves), the second with SOURCE_DATE_EPOCH set to that time,
# the two packages are the same to the bit. Where they are not, diffoscope
# tells how. Debian's hardening is in the program.
# usage: tst_reproducible.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
# shellcheck source=../support/checks.sh
. "$source_dir/tests/support/checks.sh"
# shellcheck source=../support/build_elsewhere.sh
. "$source_dir/tests/support/build_elsewhere.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# debian_package FOLDER: builds the Debian package in the sources of FOLDER.
debian_package() {
    cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF &&
        cmake --build "$1/build" &&
        (cd "$1/build" && cpack -G DEB)
}

build_twice "$source_dir" debian_package "$work/first-build-of-tolvik" "$work/b" || exit 1
first=$(ls "$work"/first-build-of-tolvik/build/tolvik_*.deb) || exit 1
second=$(ls "$work"/b/build/tolvik_*.deb) || exit 1
same_bits "two builds give the same package" "$first" "$second"

# Debian's default hardening: the stack protector in the program, and the
# C library's checked functions asked for (the program calls none whose size
# the compiler knows, so none shows in it).
root=$work/unpacked
dpkg-deb -x "$first" "$root"
symbols=$(readelf --dyn-syms -W "$root/usr/bin/tolvik")
check "stack protector" yes "$(grep -q '__stack_chk_fail' <<<"$symbols" && echo yes || echo no)"
check "fortified C library calls asked for" yes \
    "$(grep -q -- '-D_FORTIFY_SOURCE=2' "$work/first-build-of-tolvik/build/build.ninja" && echo yes || echo no)"
check "the package's archive in its deterministic form" "rw-r--r-- 0/0" \
    "$(ar tv "$first" | awk '{ print $1, $2 }' | sort -u | tr '\n' ' ' | sed 's/ $//')"
check "no folder of the build in the program" "" "$(grep -a -o -F -e "$work" "$root/usr/bin/tolvik" | head -1)"

finish

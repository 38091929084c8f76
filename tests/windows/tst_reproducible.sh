#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows files are reproducible: built twice against the same Qt for
# Windows, in clones of different names, at different times (the files' times
# differ too), under the umasks 022 and 002, once without SOURCE_DATE_EPOCH
# (the last commit's time serves) and once with it, the stripped tolvik.exe,
# its installer and its zip are the same to the bit, and so are their SHA-256
# checksum files. Where they are not, diffoscope tells how. And the program is
# hardened (the stack protector, the C library's checked functions), and its
# header has no time stamp.
# usage: tst_reproducible.sh SOURCE_DIR QT_FOR_WINDOWS
set -uo pipefail

source_dir=$1
qt=$2
# shellcheck source=../e2e/checks.sh
. "$source_dir/tests/e2e/checks.sh"
# shellcheck source=../support/clone_working_tree.sh
. "$source_dir/tests/support/clone_working_tree.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit_time=$(git -C "$source_dir" log -1 --format=%ct)

# build_windows FOLDER UMASK [TOUCH_DATE]: clones the sources into FOLDER
# (clone_working_tree), builds the Windows files there as ./setup.sh windows
# does.
build_windows() {
    local folder=$1 mask=$2
    clone_working_tree "$source_dir" "$folder" "${@:3}" || return 1
    (
        umask "$mask"
        cd "$folder" &&
            TOLVIK_WINDOWS_QT=$qt cmake --preset windows -DBUILD_TESTING=OFF -DTOLVIK_BENCH=OFF >"$folder.log" 2>&1 &&
            cmake --build --preset windows >>"$folder.log" 2>&1 &&
            cpack --preset windows >>"$folder.log" 2>&1
    ) || {
        tail -n 30 "$folder.log"
        return 1
    }
}

(
    unset SOURCE_DATE_EPOCH
    build_windows "$work/first-windows-build-of-tolvik" 022
) || exit 1
(
    export SOURCE_DATE_EPOCH=$commit_time
    build_windows "$work/w" 002 "2001-02-03 04:05:06"
) || exit 1

first=$work/first-windows-build-of-tolvik/build-windows/release
second=$work/w/build-windows/release
check "the released files" \
    "tolvik-$TOLVIK_VERSION-windows-x64.exe tolvik-$TOLVIK_VERSION-windows-x64.exe.sha256 tolvik-$TOLVIK_VERSION-windows-x64.zip tolvik-$TOLVIK_VERSION-windows-x64.zip.sha256 tolvik.exe tolvik.exe.sha256" \
    "$(cd "$first" && ls -p | grep -v /$ | tr '\n' ' ' | sed 's/ $//')"
for file in "$first"/*.*; do
    name=${file##*/}
    if cmp -s "$file" "$second/$name"; then
        check "$name: the same from both builds" same same
    else
        check "$name: the same from both builds" same different
        diffoscope --text - "$file" "$second/$name" | head -n 100
    fi
    case $name in
    *.sha256)
        check "$name: the checksum of ${name%.sha256}" "$(cd "$first" && sha256sum "${name%.sha256}")" \
            "$(tr -d '\r' <"$file")"
        ;;
    esac
done

# The hardening, in the program as built (the released one is stripped): the
# stack protector in it, and the C library's checked functions asked for (the
# program calls none whose size the compiler knows, so none shows in it); and
# no time stamp in its header.
symbols=$(x86_64-w64-mingw32-nm "$work/first-windows-build-of-tolvik/build-windows/tolvik.exe")
check "stack protector" yes "$(grep -q ' __stack_chk_fail$' <<<"$symbols" && echo yes || echo no)"
check "fortified C library calls asked for" yes \
    "$(grep -q -- '-D_FORTIFY_SOURCE=2' "$work/first-windows-build-of-tolvik/build-windows/build.ninja" && echo yes || echo no)"
check "no time stamp in the header" "Time/Date		Thu Jan  1 00:00:00 1970" \
    "$(x86_64-w64-mingw32-objdump -p "$first/tolvik.exe" | grep -m 1 '^Time/Date')"

finish

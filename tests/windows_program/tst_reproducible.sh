#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release is reproducible: built twice, in clones of different
# names, at different times (the files' times differ too), in the time zones
# UTC and UTC+10, under the umasks 022 and 002, once without SOURCE_DATE_EPOCH
# (the last commit's time serves) and once with it, both programs, the
# 64-bit and the 32-bit stripped tolvik.exe, the installer, the zip and the
# bill of materials of each, and SHA256SUMS are the same to the bit. Where
# they are not, diffoscope tells how. And each program is hardened (the stack
# protector in its own code, the C library's checked functions in what its
# flags compile), and its header has no time stamp.
# usage: tst_reproducible.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
# shellcheck source=../support/checks.sh
. "$source_dir/tests/support/checks.sh"
# shellcheck source=../support/build_elsewhere.sh
. "$source_dir/tests/support/build_elsewhere.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_twice "$source_dir" windows_release "$work/first-windows-build-of-tolvik" "$work/w" || exit 1

first=$work/first-windows-build-of-tolvik/build-windows/release
second=$work/w/build-windows/release
check "the released files" \
    "SHA256SUMS tolvik-$TOLVIK_VERSION-windows-x64.exe tolvik-$TOLVIK_VERSION-windows-x64.spdx.json tolvik-$TOLVIK_VERSION-windows-x64.zip tolvik-$TOLVIK_VERSION-windows-x86.exe tolvik-$TOLVIK_VERSION-windows-x86.spdx.json tolvik-$TOLVIK_VERSION-windows-x86.zip tolvik.exe x86/tolvik.exe" \
    "$(cd "$first" && find . -path ./_CPack_Packages -prune -o -type f -printf '%P\n' | sort | tr '\n' ' ' | sed 's/ $//')"
check "SHA256SUMS lists every released file" \
    "$(cd "$first" && find . -path ./_CPack_Packages -prune -o -type f ! -name SHA256SUMS -printf '%P\n' | sort)" \
    "$(sed 's/^[0-9a-f]*  //' "$first/SHA256SUMS")"
check "sha256sum -c SHA256SUMS" yes \
    "$(cd "$first" && sha256sum --check --strict --quiet SHA256SUMS && echo yes || echo no)"
same_files "$first" "$second"
same_bits "x86/tolvik.exe: the same from both builds" "$first/x86/tolvik.exe" "$second/x86/tolvik.exe"

for built_architecture in x64 x86; do
    # shellcheck source=architecture.sh
    . "$source_dir/tests/windows_program/architecture.sh" "$built_architecture" || exit 1
    # The hardening, in the program as built (the released one is stripped).
    # Its own code has the stack protector: wWinMain, its entry point, which
    # passes the address of a local structure, checks the guard and calls
    # __stack_chk_fail.
    built=$work/first-windows-build-of-tolvik/$build_folder
    program=$built/$(ninja -C "$built" -t query tolvik | sed -n 's/^    \(.*\.exe\)$/\1/p')
    code=$("$triplet-objdump" -d --no-show-raw-insn "--disassemble=$entry_symbol" "$program")
    guard=$("$triplet-nm" "$program" | awk -v name="$guard_symbol" '$3 == name { sub(/^0+/, "", $1); print $1 }')
    check "$architecture: stack protector: the program's own code checks the guard" yes \
        "$([ -n "$guard" ] && grep -q "[x ]$guard\b" <<<"$code" &&
            grep -q "call.*<${symbol_prefix}__stack_chk_fail>" <<<"$code" && echo yes || echo no)"
    # The program calls no C library function whose buffer size the compiler
    # knows, so no checked call shows in it: a probe compiled as main.cpp is,
    # with a copy into a buffer of known size, must call the checked copy.
    probe=$work/probe-$architecture
    printf '#include <cstring>\nchar buffer[8];\nvoid copy(const char *text, std::size_t size) { std::memcpy(buffer, text, size); }\n' \
        >"$probe.cpp"
    compile=$(ninja -C "$built" -t commands tolvik | grep -m 1 -- ' -c [^ ]*main\.cpp$')
    compile=${compile%% -MD *} # without its output and dependency file
    compile=${compile%% -o *}
    (cd "$built" && eval "$compile -o '$probe.obj' -c '$probe.cpp'") ||
        check "$architecture: the probe compiles as main.cpp does" yes no
    check "$architecture: checked C library calls: what main.cpp's flags compile calls __memcpy_chk" yes \
        "$("$triplet-nm" "$probe.obj" 2>/dev/null | grep -q " U ${symbol_prefix}__memcpy_chk\$" && echo yes || echo no)"
done
for program in tolvik.exe x86/tolvik.exe; do
    check "$program: no time stamp in the header" "Time/Date		Thu Jan  1 00:00:00 1970" \
        "$(x86_64-w64-mingw32-objdump -p "$first/$program" | grep -m 1 '^Time/Date')"
done

finish

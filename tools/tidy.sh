#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# clang-tidy with the checks of .clang-tidy (and win32/.clang-tidy) over every
# source of the program and its tools that the build folders compile, as
# their compile commands list them: the Linux build's (default: build) and,
# where given, the Windows build's (build-windows), whose sources are read as
# MinGW-w64's compiler reads them. Any finding fails it.
# usage: tools/tidy.sh [BUILD_DIR [WINDOWS_BUILD_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."

# sources BUILD_DIR: the program's layers and the tools that BUILD_DIR
# compiles, not the tests, benchmarks or generated code.
sources() {
    python3 - "$1/compile_commands.json" "$PWD" <<'PY'
import json
import os
import sys

root = sys.argv[2]
with open(sys.argv[1], encoding='utf-8') as file:
    entries = json.load(file)
sources = set()
for entry in entries:
    path = os.path.relpath(os.path.join(entry['directory'], entry['file']), root)
    if path.split(os.sep)[0] in ('core', 'qt', 'win32', 'tools'):
        sources.add(path)
print('\n'.join(sorted(sources)))
PY
}

# tidy BUILD_DIR [CLANG-TIDY OPTIONS...]: a file at a time on every processor.
# (Without clang's count of the warnings it suppressed in others' headers.)
tidy() {
    local build=$1 files
    shift
    mapfile -t files < <(sources "$build")
    if [ ${#files[@]} -eq 0 ] || [ -z "${files[0]}" ]; then
        echo "tidy.sh: no sources in $build/compile_commands.json" >&2
        return 1
    fi
    printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" clang-tidy-14 --quiet -p "$build" "$@" 2>&1 |
        { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }
}

tidy "${1:-build}"
if [ -n "${2:-}" ]; then
    # MinGW-w64's target and C++ library, which clang does not find by itself.
    mingw=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-g++-posix -dumpversion)/include/c++
    tidy "$2" --extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++ --extra-arg=-isystem"$mingw" \
        --extra-arg=-isystem"$mingw/x86_64-w64-mingw32" --extra-arg=-isystem"$mingw/backward"
fi

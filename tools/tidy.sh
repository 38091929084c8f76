#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# clang-tidy with the checks of .clang-tidy over every source of the program
# and its tools that a build folder compiles (default: build), as its compile
# commands list them. Any finding fails it. usage: tools/tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
# The program's layers and the tools, not the tests, benchmarks or generated code.
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$PWD" <<'PY'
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
)
if [ ${#sources[@]} -eq 0 ] || [ -z "${sources[0]}" ]; then
    echo "tidy.sh: no sources in $build/compile_commands.json" >&2
    exit 1
fi
# A file at a time on every processor. (Without clang's count of the warnings
# it suppressed in Qt's and Boost's headers.)
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" clang-tidy-14 --quiet -p "$build" 2>&1 |
    { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }

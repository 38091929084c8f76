#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The C++ sources in the format of .clang-format (Debian's clang-format 14):
# formats every tracked .cpp and .h in place, or, with --check, changes
# nothing and fails, showing where, if any is not so formatted.
# usage: tools/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
if [ "${1:-}" = --check ]; then
    mode=(--dry-run --Werror)
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 "${mode[@]}"

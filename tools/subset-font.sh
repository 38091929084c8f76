#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes res/fonts/FreeSans.ttf, the forms' font carried in the program: GNU
# FreeFont's FreeSans cut down to the characters of a Russian interface (Basic
# Latin, Latin-1, Cyrillic, general punctuation), so that the program loads
# it in a fraction of a millisecond. Run by hand when the font should change;
# needs fonts-freefont-ttf and python3-fonttools.
# usage: tools/subset-font.sh [SOURCE.ttf]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=${1:-/usr/share/fonts/truetype/freefont/FreeSans.ttf}
/usr/bin/python3 -m fontTools.subset "$source" \
    --unicodes="U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2027,U+2030-203A,U+20AC,U+2116,U+2122,U+FFFD" \
    --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline \
    --output-file="$here/../res/fonts/FreeSans.ttf"

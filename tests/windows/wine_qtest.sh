#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a QtTest executable for Windows under Wine, its results written to a
# file and then printed (under Wine they do not reach standard output).
# usage: wine_qtest.sh TEST.exe [QTEST ARGUMENTS...]
set -uo pipefail
test=$1
shift
results=$(mktemp)
trap 'rm -f "$results"' EXIT
env -u QT_QPA_PLATFORM wine "$test" -o "$(winepath --windows "$results")",txt "$@"
code=$?
cat "$results"
exit "$code"

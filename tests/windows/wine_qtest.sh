#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a QtTest executable for Windows under Wine, in an X server of its own
# with a window manager, its results written to a file and then printed (under
# Wine they do not reach standard output).
# usage: wine_qtest.sh TEST.exe [QTEST ARGUMENTS...]
set -uo pipefail
if [ -z "${TOLVIK_IN_X_SESSION:-}" ]; then
    exec "$(dirname "$0")/../e2e/x_session.sh" "$0" "$@"
fi
test=$1
shift
results=$(mktemp)
trap 'rm -f "$results"' EXIT
env -u QT_QPA_PLATFORM wine "$test" -o "$(winepath --windows "$results")",txt "$@"
code=$?
cat "$results"
wineserver -k 2>/dev/null
exit "$code"

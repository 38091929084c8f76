#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# clang-tidy over the program's own sources, with the checks of .clang-tidy,
# from the compile commands of a build folder (default: build). Any finding
# fails it. usage: tools/tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sources=(main.cpp calc/*.cpp app/application.cpp app/command_line.cpp app/console_posix.cpp app/display_check.cpp
    app/enter_on_release.cpp app/screen_fit.cpp app/startup_posix.cpp ui/*.cpp tools/render_icon.cpp)
# (Without clang's count of the warnings it suppressed in Qt's and Boost's headers.)
clang-tidy-14 --quiet -p "$build" "${sources[@]}" 2>&1 | { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }

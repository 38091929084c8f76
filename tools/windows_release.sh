#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release, both programs, from the two Windows build folders,
# configured before (./setup.sh windows does it): builds and packs each, then
# gathers the 32-bit program's files into the 64-bit build's release folder,
# build-windows/release, which then holds both installers, both zips, both
# bills of materials, tolvik.exe (64-bit) and x86/tolvik.exe (32-bit), all
# listed in its one SHA256SUMS.
# usage: tools/windows_release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=../res/program.facts
. res/program.facts

for preset in windows windows-x86; do
    cmake --build --preset "$preset"
    cpack --preset "$preset" >/dev/null
done

release=build-windows/release
from=build-windows-x86/release
packages=("$TOLVIK_NAME-$TOLVIK_VERSION-windows-x86.exe" "$TOLVIK_NAME-$TOLVIK_VERSION-windows-x86.zip"
    "$TOLVIK_NAME-$TOLVIK_VERSION-windows-x86.spdx.json")
mkdir -p "$release/x86"
cp "${packages[@]/#/$from/}" "$release/"
cp "$from/tolvik.exe" "$release/x86/tolvik.exe"
# SHA256SUMS over the 64-bit build's files, as cpack listed them, and these.
added=$(printf '%s;' "${packages[@]}" x86/tolvik.exe)
cmake -DCPACK_PACKAGE_DIRECTORY="$release" -DCPACK_TOLVIK_RELEASE_FILES="${added%;}" \
    -P cmake/cpack/release-checksums.cmake

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release folder as ./setup.sh windows makes it: the stripped
# tolvik.exe, its installer, its zip, its bill of materials, and SHA256SUMS
# over them, which sha256sum checks. The program's icon sizes, version
# resource and code page. The bill of materials is valid SPDX and
# gives the versions the build used: those the program's own bytes carry (Qt,
# zlib, libpng, HarfBuzz) and those of the Debian packages it was built with.
# No release file holds a path of the machine that built it.
# usage: tst_release.sh SOURCE_DIR BUILD_DIR QT_FOR_WINDOWS
set -uo pipefail

source_dir=$1
build=$2
qt=$3
# shellcheck source=../e2e/checks.sh
. "$source_dir/tests/e2e/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The packages made beside the program and its bill of materials, as in the
# build's release folder.
release=$work/release
mkdir -p "$release"
cp "$build/release/tolvik.exe" "$build/release/tolvik-$TOLVIK_VERSION-windows-x64.spdx.json" "$release/"
(cd "$build" && cpack -G "NSIS;ZIP" -B "$release" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    echo "FAIL!  : cpack made no packages"
    exit 1
}
installer=tolvik-$TOLVIK_VERSION-windows-x64.exe
zip=tolvik-$TOLVIK_VERSION-windows-x64.zip
sbom=tolvik-$TOLVIK_VERSION-windows-x64.spdx.json
check "SHA256SUMS lists the release files" "$installer $sbom $zip tolvik.exe" \
    "$(sed 's/^[0-9a-f]*  //' "$release/SHA256SUMS" | tr '\n' ' ' | sed 's/ $//')"
check "sha256sum -c SHA256SUMS" yes "$(cd "$release" && sha256sum --check --strict --quiet SHA256SUMS && echo yes || echo no)"

# The program's icon in every size Windows shows at 100 to 200 %, the small
# ones drawn for their size: their pixel drawings exactly.
resources=$source_dir/tests/windows/pe_resources.py
check "the program's icon sizes" "16 20 24 32 40 48 64 256" "$("$resources" icons "$release/tolvik.exe")"
for size in 16 20 24 32; do
    drawing=$source_dir/res/tolvik-$size.xpm
    [ "$size" -eq 32 ] && drawing=$source_dir/res/tolvik.xpm
    "$resources" icon "$release/tolvik.exe" "$size" "$work/icon-$size.png"
    check "the program's $size px icon: its drawing" 0 "$(compare -metric AE "$work/icon-$size.png" "$drawing" null: 2>&1)"
done
# Its version resource: Task Manager shows the description as the process's name.
version=$("$resources" version "$release/tolvik.exe")
check "version resource: the description, the program's name" "FileDescription=$TOLVIK_TITLE" \
    "$(grep -o 'FileDescription=.*' <<<"$version")"
check "version resource: the product and its version" "ProductName=$TOLVIK_TITLE ProductVersion=$TOLVIK_VERSION" \
    "$(grep -o -e 'ProductName=.*' -e 'ProductVersion=.*' <<<"$version" | tr '\n' ' ' | sed 's/ $//')"
check "the manifest: UTF-8 as the active code page" yes \
    "$("$resources" manifest "$release/tolvik.exe" | grep -q '>UTF-8</activeCodePage>' && echo yes || echo no)"

# The versions the build used, from the program's bytes and the packages.
text=$(strings -a "$release/tolvik.exe")
installed() { dpkg-query --show --showformat '${Version}' "$1"; }
qt_version=$(sed -n 's/^Qt \([0-9.]*\) (.*static release build.*/\1/p' <<<"$text" | head -1)
zlib_version=$(sed -n 's/^ *deflate \([0-9.]*\) Copyright.*/\1/p' <<<"$text" | head -1)
libpng_version=$(sed -n 's/^libpng version \([0-9.]*\)$/\1/p' <<<"$text" | head -1)
boost=$(dpkg-query --search /usr/include/boost/version.hpp | cut -d: -f1)
expected=("$TOLVIK_NAME=$TOLVIK_VERSION" "qtbase=$qt_version" "zlib=$zlib_version" "libpng=$libpng_version"
    "FreeSans=0412.2268" "$boost=$(installed "$boost")")
for package in g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev; do
    expected+=("$package=$(installed "$package")")
done
check "bill of materials: SPDX, the program, what it links and carries" yes \
    "$("$source_dir/tests/install/check_sbom.py" "$release/$sbom" "${expected[@]}" --program "$release/tolvik.exe" \
        >"$work/sbom.log" && echo yes || { cat "$work/sbom.log" >&2; echo no; })"
harfbuzz=$(python3 -c 'import json, sys
print(*[p["versionInfo"] for p in json.load(open(sys.argv[1]))["packages"] if p["name"] == "harfbuzz-ng"])' "$release/$sbom")
check "bill of materials: HarfBuzz's version is the one in the program" yes \
    "$(grep -qxF "$harfbuzz" <<<"$text" && echo yes || echo no)"
debian_qt=$(installed qt6-base-dev)
check "bill of materials: Qt from Debian's source, the host's version" yes \
    "$(grep -qF "\"pkg:deb/debian/qt6-base@${debian_qt//+/%2B}?arch=source" "$release/$sbom" && echo yes || echo no)"

# No path of the building machine: the home, Qt for Windows' folder, the
# sources and the build, in the files or in what the zip and the installer hold.
mkdir -p "$work/zip" "$work/installer"
unzip -q "$release/$zip" -d "$work/zip"
7zz x -y -o"$work/installer" "$release/$installer" >/dev/null
for place in "$HOME/" "$qt" "$source_dir" "$build"; do
    found=$(grep -r -a -l -F -e "$place" "$release/tolvik.exe" "$release/$installer" "$release/$zip" "$release/$sbom" \
        "$work/zip" "$work/installer")
    check "no '$place' in the release files" "" "$found"
done

finish

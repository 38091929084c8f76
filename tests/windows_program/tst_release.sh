#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Windows build's release folder, of the 64-bit program or the 32-bit one,
# as ./setup.sh windows makes it: the stripped tolvik.exe, its installer, its
# zip, its bill of materials, and SHA256SUMS over them, which sha256sum
# checks. The program's icon sizes, version resource and manifest (its
# identity, the common controls 6, the systems it supports, DPI awareness, the
# code page, the execution level); the font it carries; no DLL it needs but
# Windows' own. The bill of materials is valid SPDX and names what the program
# links and carries, nothing else, with the versions of the Debian packages it
# was built with and their licences. README.txt says what the program is and
# where its source is. No release file holds a path of the machine that built
# it.
# usage: tst_release.sh SOURCE_DIR BUILD_DIR x64|x86
set -uo pipefail

source_dir=$1
build=$2
# shellcheck source=../support/checks.sh
. "$source_dir/tests/support/checks.sh"
# shellcheck source=architecture.sh
. "$source_dir/tests/windows_program/architecture.sh" "$3" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The packages made beside the program and its bill of materials, as in the
# build's release folder.
release=$work/release
mkdir -p "$release"
cp "$build/release/tolvik.exe" "$build/release/tolvik-$TOLVIK_VERSION-windows-$architecture.spdx.json" "$release/"
(cd "$build" && cpack -G "NSIS;ZIP" -B "$release" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    echo "FAIL!  : cpack made no packages"
    exit 1
}
installer=tolvik-$TOLVIK_VERSION-windows-$architecture.exe
zip=tolvik-$TOLVIK_VERSION-windows-$architecture.zip
sbom=tolvik-$TOLVIK_VERSION-windows-$architecture.spdx.json
check "SHA256SUMS lists the release files" "$installer $sbom $zip tolvik.exe" \
    "$(sed 's/^[0-9a-f]*  //' "$release/SHA256SUMS" | tr '\n' ' ' | sed 's/ $//')"
check "sha256sum -c SHA256SUMS" yes "$(cd "$release" && sha256sum --check --strict --quiet SHA256SUMS && echo yes || echo no)"

# The program's icon in every size Windows shows at 100 to 200 %, the small
# ones drawn for their size: their pixel drawings exactly.
resources=$source_dir/tests/windows_program/pe_resources.py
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
# Its manifest, as Windows' loader takes it: one, of id 1 (the one a
# program's process is made with), each setting in the namespace Windows
# reads it in.
check "the manifest: one, of id 1" 1 "$(/usr/bin/python3 -c 'import sys
sys.path.insert(0, sys.argv[1])
import pefile, pe_resources
print(*(name for name, _, _ in pe_resources.entries(pefile.PE(sys.argv[2]), pe_resources.RT_MANIFEST)))' \
    "$source_dir/tests/windows_program" "$release/tolvik.exe")"
manifest=$work/tolvik.exe.manifest
"$resources" manifest "$release/tolvik.exe" >"$manifest"
# manifest_read PATH [ATTRIBUTE...]: each element at PATH (ElementTree's, its
# namespaces by the prefixes below), a line each: its text, or the attributes
# named, between blanks.
manifest_read() {
    /usr/bin/python3 -c 'import sys
import xml.etree.ElementTree as ElementTree
namespaces = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
              "compatibility": "urn:schemas-microsoft-com:compatibility.v1",
              "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
              "ws2019": "http://schemas.microsoft.com/SMI/2019/WindowsSettings"}
for element in ElementTree.parse(sys.argv[1]).getroot().findall(sys.argv[2], namespaces):
    print(" ".join(element.get(name, "(none)") for name in sys.argv[3:]) if sys.argv[3:] else element.text)' \
        "$manifest" "$@" 2>&1
}
check "the manifest: the program's identity" "win32 $TOLVIK_APP_ID $TOLVIK_VERSION.0 $manifest_architecture" \
    "$(manifest_read v1:assemblyIdentity type name version processorArchitecture)"
check "the manifest: the common controls of version 6" \
    "win32 Microsoft.Windows.Common-Controls 6.0.0.0 * 6595b64144ccf1df *" \
    "$(manifest_read v1:dependency/v1:dependentAssembly/v1:assemblyIdentity type name version processorArchitecture \
        publicKeyToken language)"
# Windows 7, 8, 8.1, and 10 and 11, by the ids Microsoft gives them.
check "the manifest: Windows 7 to 11 its supported systems" \
    "$(printf '%s\n' "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}" "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}" \
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}" "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")" \
    "$(manifest_read compatibility:compatibility/compatibility:application/compatibility:supportedOS Id)"
settings=v3:application/v3:windowsSettings
check "the manifest: per-monitor DPI aware, version 2 where Windows has it, else version 1" "PerMonitorV2, PerMonitor" \
    "$(manifest_read "$settings/ws2016:dpiAwareness")"
check "the manifest: per-monitor DPI aware on Windows before 10's version 1607" true/pm \
    "$(manifest_read "$settings/ws2005:dpiAware")"
check "the manifest: UTF-8 as the active code page" UTF-8 "$(manifest_read "$settings/ws2019:activeCodePage")"
check "the manifest: run as its invoker, without UI access" "asInvoker false" \
    "$(manifest_read v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel level uiAccess)"

# What it carries and needs: the font, to the bit, as a resource; no DLL but
# those Windows has (the C and C++ run-times linked in, not beside it).
font_sum=$(sha256sum <"$source_dir/res/fonts/FreeSans.ttf" | cut -d ' ' -f 1)
check "the program carries res/fonts/FreeSans.ttf" yes \
    "$("$resources" rcdata "$release/tolvik.exe" | grep -q " $font_sum\$" && echo yes || echo no)"
windows_dlls="advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleacc.dll oleaut32.dll user32.dll"
dlls=$("$triplet-objdump" -p "$release/tolvik.exe" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort)
check "the program imports DLLs" yes "$([ -n "$dlls" ] && echo yes || echo no)"
check "the program needs no DLL but Windows' own" "" "$(grep -v -x -F -f <(tr ' ' '\n' <<<"$windows_dlls") <<<"$dlls")"
# The program and the installer for the architecture, each a program of it
# (as the 64-bit objdump reads them, which knows both formats).
for file in tolvik.exe "$installer"; do
    check "$file: a program for $architecture" "$pe_format" \
        "$(x86_64-w64-mingw32-objdump -f "$release/$file" | sed -n 's/^.*file format //p')"
done
# Hardened as Windows loads it: ASLR (the 64-bit program's with high-entropy
# addresses), and NX; of the architecture it is for.
check "the program's load flags" "$load_flags" \
    "$("$triplet-objdump" -p "$release/tolvik.exe" | sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' |
        grep -Eo 'HIGH_ENTROPY_VA|DYNAMIC_BASE|NX_COMPAT' | xargs)"

# The bill of materials: the program; the font and Boost's headers it
# carries; GCC's and MinGW-w64's run-time libraries it links, from the Debian
# packages the compiler takes them from, in the versions installed here,
# which the build used. Those and no others.
installed() { dpkg-query --show --showformat '${Version}' "$1"; }
boost=$(dpkg-query --search /usr/include/boost/version.hpp | cut -d: -f1)
expected=("$TOLVIK_NAME=$TOLVIK_VERSION" "FreeSans=0412.2268" "$boost=$(installed "$boost")")
for package in "${mingw_packages[@]}"; do
    expected+=("$package=$(installed "$package")")
done
check "bill of materials: SPDX, the program, what it links and carries" yes \
    "$("$source_dir/tests/install/check_sbom.py" "$release/$sbom" "${expected[@]}" --program "$release/tolvik.exe" \
        --no-others >"$work/sbom.log" && echo yes || { cat "$work/sbom.log" >&2; echo no; })"
licences=$(/usr/bin/python3 -c 'import json, sys
for p in json.load(open(sys.argv[1]))["packages"]:
    print(p["name"] + ": " + p["licenseDeclared"])' "$release/$sbom" | sort)
check "bill of materials: the licences" \
    "$(printf '%s\n' "$boost: BSL-1.0" "FreeSans: GPL-3.0-or-later WITH Font-exception-2.0" \
        "g++-mingw-w64-$mingw_architecture-posix: GPL-3.0-or-later WITH GCC-exception-3.1" \
        "gcc-mingw-w64-$mingw_architecture-posix: GPL-3.0-or-later WITH GCC-exception-3.1" \
        "mingw-w64-$mingw_architecture-dev: ZPL-2.1 AND MIT" "$TOLVIK_NAME: GPL-3.0-or-later" | sort)" "$licences"

# What the zip and the installer hold (their file lists: tst_installer).
mkdir -p "$work/zip" "$work/installer"
unzip -q "$release/$zip" -d "$work/zip"
7zz x -y -o"$work/installer" "$release/$installer" >/dev/null
unpacked=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
check "the zip: one top folder" 1 "$(grep -c . <<<"$unpacked")"
# The licence texts: the program's and the font's as the sources have them,
# MinGW-w64's copyrights and licences as Debian records them for the package
# the run-time was linked from.
for text in GPL-3.0-or-later.txt Font-exception-2.0.txt; do
    same=$(cmp -s "$unpacked/licenses/$text" "$source_dir/LICENSES/$text" && echo same || echo different)
    check "the zip: licenses/$text, the sources'" same "$same"
done
same=$(cmp -s "$unpacked/licenses/MinGW-w64-copyright.txt" "/usr/share/doc/mingw-w64-$mingw_architecture-dev/copyright" &&
    echo same || echo different)
check "the zip: licenses/MinGW-w64-copyright.txt, Debian's record for mingw-w64-$mingw_architecture-dev" same "$same"
# README.txt: the program, its keys, its licence and font, where the source
# is and the command that builds it; every licence file it names is there.
readme=$unpacked/README.txt
says() { grep -q -F -e "$1" "$readme" && echo yes || echo no; }
check "README.txt: the title, name and version" yes "$(says "$TOLVIK_TITLE ($TOLVIK_NAME) $TOLVIK_VERSION for Windows")"
for text in "F1 opens the reference notes" "Shift+F1 the About box" "Windows 7 with Service Pack 1" \
    "GNU General Public License" "FreeSans" "$TOLVIK_SOURCE_URL" "./setup.sh windows" "Debian 12"; do
    check "README.txt: '$text'" yes "$(says "$text")"
done
# Windows' line ends, which Notepad before Windows 10 1809 needs: every line
# of README.txt, in the zip and in the installer, ends in CR LF.
for carried in zip installer; do
    file=$readme
    [ "$carried" = installer ] && file=$work/installer/README.txt
    check "README.txt in the $carried: its lines" yes "$([ "$(wc -l <"$file")" -gt 10 ] && echo yes || echo no)"
    check "README.txt in the $carried: every line ending in CR LF" 0 "$(grep -c -v $'\r$' "$file")"
done
while IFS= read -r named; do
    check "README.txt names $named: in the zip" yes "$([ -f "$unpacked/$named" ] && echo yes || echo no)"
done < <(grep -o 'licenses/[A-Za-z0-9.-]*[A-Za-z0-9]' "$readme" | sort -u)

# No path of the building machine: the home (the tests' and the user's), the
# sources and the build, in the files or in what the zip and the installer hold.
user_home=$(getent passwd "$(id -u)" | cut -d: -f6)
for place in "$HOME/" "$user_home/" "$source_dir" "$build"; do
    found=$(grep -r -a -l -F -e "$place" "$release/tolvik.exe" "$release/$installer" "$release/$zip" "$release/$sbom" \
        "$work/zip" "$work/installer")
    check "no '$place' in the release files" "" "$found"
done

finish

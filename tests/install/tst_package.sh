#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package, checks it with lintian (no error, no warning, no
# information tag) and its checksum beside it (SHA256SUMS), unpacks it into a
# temporary root and checks its files: the desktop entry and metainfo
# validate, the icons have their sizes, the manual page renders cleanly, the
# bill of materials is valid SPDX with the versions of what the program links,
# and the packaged program opens its window.
# usage: tst_package.sh BUILD_DIR
set -uo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/checks.sh
. "$here/../support/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
# The tools' own temporary files (lintian's among them) in the test's folder.
export TMPDIR=$work/tmp
mkdir "$root" "$TMPDIR"
png_size() { # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

(cd "$build" && cpack -G DEB >/dev/null 2>&1) || {
    echo "FAIL!  : cpack"
    exit 1
}
deb=$(ls -t "$build"/tolvik_*.deb | head -1)
dpkg-deb -x "$deb" "$root"

succeeds "SHA256SUMS: the package's checksum" sh -c "cd '$build' && grep -q ' ${deb##*/}\$' SHA256SUMS &&
    sha256sum --check --strict SHA256SUMS"

# Debian's own checks: any error, warning or information tag fails.
succeeds "lintian: no error, no warning, no information tag" sh -c "lintian --display-info --fail-on error,warning,info '$deb'"

id=$TOLVIK_APP_ID
succeeds "the program is installed" test -x "$root/usr/bin/tolvik"
succeeds "desktop entry validates" desktop-file-validate "$root/usr/share/applications/$id.desktop"
succeeds "metainfo validates, strictly" appstreamcli validate --strict --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
succeeds "metainfo names the licence" grep -q "<project_license>GPL-3.0-or-later</project_license>" \
    "$root/usr/share/metainfo/$id.metainfo.xml"
succeeds "desktop entry names the icon" grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop"
succeeds "metainfo launches the desktop entry" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml"
succeeds "metainfo id" grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    succeeds "icon ${size}x$size" test "$(png_size "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png")" = "${size}x$size"
done
succeeds "scalable icon, drawn in shapes" sh -c "grep -q '<svg' '$root/usr/share/icons/hicolor/scalable/apps/$id.svg' &&
    grep -q '<path' '$root/usr/share/icons/hicolor/scalable/apps/$id.svg'"
succeeds "depends on Qt Widgets" sh -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
succeeds "recommends Qt's Russian texts" sh -c "dpkg-deb -f '$deb' Recommends | grep -q qt6-translations-l10n"
succeeds "copyright in the machine-readable format" grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/usr/share/doc/tolvik/copyright"
succeeds "changelog" sh -c "gzip -dc '$root/usr/share/doc/tolvik/changelog.gz' | head -1 | grep -qF '$TOLVIK_NAME ($TOLVIK_VERSION)'"
# The project's CHANGELOG.md: its latest release is the metainfo's.
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 - \2/p' \
    "$root/usr/share/metainfo/$id.metainfo.xml")
check "CHANGELOG.md's latest release, as the metainfo gives it" "## $release" \
    "$(grep -m 1 '^## [0-9]' "$here/../../CHANGELOG.md")"
# The manual page renders cleanly in any locale: the window's Russian names
# in Cyrillic where the terminal shows it, else transliterated.
page=$root/usr/share/man/man1/tolvik.1.gz
for locale in C C.UTF-8; do
    succeeds "manual page renders without warnings ($locale)" sh -c \
        "test -z \"\$(LC_ALL=$locale MANWIDTH=80 man --warnings -l '$page' 2>&1 >/dev/null)\""
done
succeeds "manual page in C: the window's title transliterated" sh -c "LC_ALL=C MANWIDTH=80 man -l '$page' | grep -qF 'titled \"Kvarmel'\''\"'"
succeeds "manual page in UTF-8: the window's title" sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 man -l '$page' | grep -qF 'titled “$TOLVIK_TITLE”'"
succeeds "manual page: the version" sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 man -l '$page' | grep -qF '$TOLVIK_NAME $TOLVIK_VERSION'"
succeeds "manual page: the keys to the dialogs" sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 man -l '$page' | grep -q 'Shift+F1'"
succeeds "manual page: the licence" sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 man -l '$page' | grep -q 'GPL-3.0-or-later'"
succeeds "copyright: the program's licence" grep -q '^License: GPL-3+$' "$root/usr/share/doc/tolvik/copyright"
succeeds "full RELRO, bound at start" sh -c "readelf -d '$root/usr/bin/tolvik' | grep -q 'BIND_NOW'"
succeeds "depends on the X11 platform plugin" sh -c "dpkg-deb -f '$deb' Depends | grep -q qt6-qpa-plugins"

# The bill of materials: SPDX 2.3, the packaged program with its checksum, and
# what it links and carries in the versions installed here, which the build used.
# A package of the program's architecture, the package's own: where other
# architectures are installed too (i386, for Wine), each has its entry.
arch=$(dpkg-deb -f "$deb" Architecture)
installed() { dpkg-query --show --showformat '${Version}' "${1%:*}:$arch"; }
boost=$(dpkg-query --search /usr/include/boost/version.hpp | cut -d: -f1)
expected=("$TOLVIK_NAME=$TOLVIK_VERSION" "FreeSans=0412.2268" "$boost=$(installed "$boost")")
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libgcc-s1 libc6; do
    expected+=("$library=$(installed "$library")")
done
succeeds "bill of materials: SPDX, the program, what it links and carries" "$(dirname "$0")/check_sbom.py" \
    "$root/usr/share/doc/tolvik/tolvik.spdx.json" "${expected[@]}" --program "$root/usr/bin/tolvik"
# The packaged program opens its window, in an X server of its own.
succeeds "the packaged program opens its window" xvfb-run -a -s "-screen 0 640x480x24" env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
    bash -c '"$1" & pid=$!
        timeout "${TOLVIK_WAIT_SECONDS:-60}" xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null
        code=$?
        kill "$pid"
        exit "$code"' _ "$root/usr/bin/tolvik" "$TOLVIK_TITLE"

finish

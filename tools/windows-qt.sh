#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Qt for Windows, built once per machine: a static Qt (Core, Gui, Widgets,
# Test, the windows platform plugin and the windowsvista style) cross-built
# with MinGW-w64 from Debian's own source of the host's Qt, so the host's moc,
# uic and rcc serve the cross build. It is built for size and for what the
# program uses: every feature it does without is switched off (below), so the
# program is small and the build short. The patches in tools/windows-qt/ mend
# the switches that Qt 6.4 leaves broken. Prints the Qt's folder on standard
# output. The Qt is relocatable: it compiles in no folder of this machine, so
# programs built against it are the same wherever it was built. Its
# qt-source.json says what it was built from, for the bills of materials.
#
# The result is cached under ${XDG_CACHE_HOME:-~/.cache}/tolvik, in a folder
# named after the Qt version and a key over the configure flags, the toolchain
# and the compiler. A folder whose files do not match the list written after
# its install is a half-built or damaged one: it is removed and built again.
#
# Fetching the source needs a deb-src entry for Debian's archive, which
# ./setup.sh adds where apt has none.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$here/cmake/mingw-w64-x86_64.cmake
patches=("$here"/tools/windows-qt/*.patch)
recorder=$here/tools/windows-qt/record-source.py
jobs=$(nproc)

log() { echo "windows-qt: $*" >&2; }

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
flags=(
    -release -static -static-runtime
    # No install prefix compiled in: a static Qt that is relocatable takes the
    # program's folder for its prefix, so tolvik.exe holds no path of the
    # machine that built it and comes out the same wherever Qt was built.
    -feature-relocatable
    -optimize-size # -Os: Qt's code is a program's worth of size, and the forms are small
    -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-harfbuzz
    -no-freetype -no-libjpeg -no-icu -no-opengl -no-dbus -no-pcre
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-vulkan -no-feature-zstd
    -no-feature-tabletevent # Debian's source lacks Wintab's header
    # Qt Core: nothing of the program matches patterns, looks up MIME types,
    # converts time zones or other calendars than the Gregorian, starts
    # processes, shares memory, watches files, hashes with SHA-3 fast, keeps
    # settings, loads libraries or plugins at run time (Qt's plugins are
    # linked in) or has item models. (Dates as text stay: Qt's CBOR, which
    # reads the plugins' metadata, takes them unguarded.)
    -no-feature-regularexpression -no-feature-mimetype -no-feature-timezone
    -no-feature-hijricalendar -no-feature-islamiccivilcalendar -no-feature-jalalicalendar
    -no-feature-process -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-filesystemwatcher -no-feature-sha3-fast -no-feature-settings -no-feature-library
    -no-feature-itemmodel -no-feature-itemmodeltester -no-feature-sortfilterproxymodel
    -no-feature-identityproxymodel -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel
    -no-feature-stringlistmodel
    # Qt Gui: no HTML or CSS is read (the texts are plain), no PDF, ODF or
    # Markdown written or read, no picture recorded or movie played, no image
    # kept at 16 bits a channel or in floating point, no GIF, ICO, PPM or XBM
    # read (the icon is compiled in as pixels), no tray icon, no page opened in
    # a browser (the About address goes to the clipboard), no undo stack (the
    # fields undo by their own), no session management (nothing to save).
    -no-feature-texthtmlparser -no-feature-cssparser
    -no-feature-pdf -no-feature-picture -no-feature-movie -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-raster-64bit -no-feature-raster-fp -no-feature-gif -no-feature-ico
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-systemtrayicon -no-feature-desktopservices -no-feature-standarditemmodel
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-sessionmanager
    # Qt Widgets: the forms are labels, line edits, push buttons, two text
    # views, a context menu, tooltips and message boxes in the windowsvista
    # style. No other style, no style sheet, no touch gestures (no text
    # scrolls), and none of the other widgets, views and dialogs.
    -no-feature-style-fusion -no-feature-style-stylesheet -no-feature-gestures
    -no-feature-itemviews -no-feature-completer -no-feature-fscompleter -no-feature-filesystemmodel
    -no-feature-datawidgetmapper -no-feature-combobox -no-feature-fontcombobox
    -no-feature-spinbox -no-feature-datetimeedit -no-feature-calendarwidget
    -no-feature-mainwindow -no-feature-dockwidget -no-feature-toolbar -no-feature-menubar
    -no-feature-statusbar -no-feature-statustip -no-feature-mdiarea -no-feature-splitter
    -no-feature-stackedwidget -no-feature-tabbar -no-feature-tabwidget -no-feature-toolbox
    -no-feature-toolbutton -no-feature-groupbox -no-feature-radiobutton
    -no-feature-progressbar -no-feature-progressdialog -no-feature-dial -no-feature-lcdnumber
    -no-feature-splashscreen -no-feature-sizegrip -no-feature-keysequenceedit
    -no-feature-commandlinkbutton -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-syntaxhighlighter -no-feature-textbrowser -no-feature-undoview
    -no-feature-wizard -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog
    -no-feature-inputdialog -no-feature-errormessage -no-feature-whatsthis
    -no-feature-scroller -no-feature-rubberband -no-feature-formlayout
)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
# The key: what the build depends on (the Qt version, the flags, the compiler,
# the toolchain file without its comments, the patches, the source record's
# writer).
key=$(printf '%s\n' "$version" "${flags[@]}" "$compiler" |
    cat - <(grep -v -E '^[[:space:]]*(#|$)' "$toolchain") "${patches[@]}" "$recorder" | sha256sum | cut -c 1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tolvik
prefix=$cache/qt-$upstream-mingw-$key
manifest=$prefix/.installed-files

mkdir -p "$cache"
# One build at a time on this machine: a second caller waits for the first.
exec 9>"$cache/lock"
flock 9

if [ -f "$manifest" ] && (cd "$prefix" && sha256sum --check --quiet --strict .installed-files) >/dev/null 2>&1; then
    echo "$prefix"
    exit 0
fi
if [ -e "$prefix" ]; then log "$prefix is incomplete or damaged: building it again"; fi

# Older builds (another Qt version or other flags) go too.
rm -rf "$cache"/qt-*-mingw-* "$cache"/qt-build-*
work=$cache/qt-build-$key
mkdir -p "$work"

if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q -x "Version: $version"; then
    log "apt has no source of qt6-base $version: ./setup.sh adds Debian's deb-src entries"
    exit 1
fi

log "building Qt $upstream for Windows (static, MinGW-w64) into $prefix; log: $work/build.log"
start=$(date +%s)
(
    cd "$work"
    # apt checks the files against the archive's signed index.
    apt-get source --download-only "qt6-base=$version" >/dev/null 2>&1
    dpkg-source --no-check -x "qt6-base_$version.dsc" source >/dev/null
    for patch in "${patches[@]}"; do patch -d source -p1 --forward <"$patch"; done
    mkdir -p "$prefix" build
    # Qt's installed packages chain to the toolchain file they were built
    # with: a copy of it lives in the prefix, outside any checkout.
    cp "$toolchain" "$prefix/toolchain.cmake"
    cd build
    ../source/configure -prefix "$prefix" "${flags[@]}" -qt-host-path /usr \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake"
    cmake --build . --parallel "$jobs"
    cmake --install .
    # What it was built from, for the program's bill of materials.
    "$recorder" ../source . qt6-base "$version" "${patches[@]}" >"$prefix/qt-source.json"
) >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log" >&2
    log "failed; the whole log is $work/build.log"
    exit 1
}
# How long it took, and on what, for bench/windows.sh.
echo $(($(date +%s) - start)) >"$prefix/.build-seconds"
echo "$(nproc) processors, $(awk '/^model name/ { sub(/^[^:]*: /, ""); print; exit }' /proc/cpuinfo)" \
    >"$prefix/.build-machine"
(cd "$prefix" && find . -type f ! -name '.installed-files' -print0 | sort -z | xargs -0 sha256sum >.installed-files)
rm -rf "$work"
log "built in $(( ($(date +%s) - start) / 60 )) min"
echo "$prefix"

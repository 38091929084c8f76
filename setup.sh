#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Set-up for a Debian 12 machine: installs the packages that are missing,
# builds, then starts the program (`./setup.sh run`), runs every test
# (`./setup.sh test`), the Windows build under Wine included, or makes the
# Windows files alone, tolvik.exe, its installer and its zip, with their bill
# of materials and SHA256SUMS (`./setup.sh windows`). Safe to run again: it installs and
# rebuilds only what is missing or changed; Qt for Windows is built once per
# machine (tools/windows-qt.sh).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
run | test | windows) ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac

# What building needs; then what running, the Windows build, and the tests
# and the tools need.
packages=(
    cmake ninja-build g++                       # build tools
    qt6-base-dev                                # Qt 6 Widgets and QtTest (and moc, uic, rcc for every build)
    qt6-svg-dev                                 # QtSvg: renders the vector icon at build time
    qt6-translations-l10n                       # Qt's own texts in Russian
    libboost-dev                                # Boost.Multiprecision (header-only)
)
if [ "$mode" != windows ]; then
    packages+=(
        qt6-qpa-plugins                             # Qt's X11 platform plugin
        qt6-wayland                                 # Qt's Wayland platform plugin
    )
fi
if [ "$mode" != run ]; then
    packages+=(
        g++-mingw-w64-x86-64-posix                  # the Windows build: MinGW-w64's compiler and windres
        dpkg-dev xz-utils perl python3              # ... Qt's source from Debian's archive, patched, unpacked and
                                                    #     built; the bills of materials
        nsis                                        # ... its installer
        osslsigncode                                # ... Authenticode signatures, where a key is given
        git                                         # ... the last commit's time, the packages' file times
    )
fi
if [ "$mode" = test ]; then
    packages+=(
        libbenchmark-dev                            # Google Benchmark for bench/
        clang-14 libclang-rt-14-dev                 # libFuzzer for the fuzz targets
        clang-tidy-14                               # the static checks of .clang-tidy
        clang-format-14                             # the code's format (.clang-format)
        reuse                                       # every file's copyright and licence (REUSE)
        python3-license-expression                  # the bills of materials' licences, checked
        dpkg-dev file desktop-file-utils appstream  # the Debian package and its checks
        lintian man-db                              # Debian's package checker; the manual page's rendering
        diffoscope-minimal                          # what differs between two builds of the package
        xvfb xauth openbox wmctrl xdotool xclip x11-utils  # tests in a real X server
        weston                                      # tests on Wayland (headless compositor)
        qt6-gtk-platformtheme                       # tests under a dark GTK theme
        python3 imagemagick                         # reading forms and screenshots in the end-to-end tests
        python3-xlib                                # map events (bench/run.sh) and bells (count_bells.py)
        dbus at-spi2-core python3-pyatspi           # the program over AT-SPI, as a screen reader sees it
        unzip 7zip                                  # the Windows zip and installer, unpacked and checked
        python3-pefile                              # ... the executables' icons and version resources
        openssl                                     # ... signed with a throwaway certificate
        wine wine64                                 # the Windows build's tests, on Windows' API
    )
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Qt for Windows is built from Debian's source of the host's Qt, which apt
# fetches from deb-src entries. Where it has none, the source twins of this
# system's own Debian entries are added.
if [ "$mode" != run ] &&
    ! apt-cache showsrc qt6-base 2>/dev/null | grep -q -x "Version: $(dpkg-query -W -f='${Version}' qt6-base-dev)"; then
    list=/etc/apt/sources.list.d/tolvik-deb-src.sources
    echo "setup.sh: adding deb-src entries for Debian's archive in $list" >&2
    python3 - "$(. /etc/os-release && echo "$VERSION_CODENAME")" <<'PY' | "${as_root[@]}" tee "$list" >/dev/null
# The deb-src twins of the system's Debian (binary) entries of this release.
import glob, re, sys
codename = sys.argv[1]
stanzas = []
for path in glob.glob('/etc/apt/sources.list.d/*.sources') + ['/etc/apt/sources.list']:
    try:
        text = open(path).read()
    except OSError:
        continue
    if path.endswith('.sources'):
        for stanza in re.split(r'\n\s*\n', text):
            if re.search(r'^Types:.*\bdeb\b', stanza, re.M) and re.search(r'^Suites:.*\b' + codename, stanza, re.M) \
                    and 'deb-src' not in stanza:
                stanzas.append(re.sub(r'^Types:.*$', 'Types: deb-src', stanza.strip(), flags=re.M))
    else:
        for line in text.splitlines():
            fields = line.split()
            if len(fields) >= 3 and fields[0] == 'deb' and codename in line:
                stanzas.append(line.replace('deb', 'deb-src', 1))
print('\n\n'.join(stanzas))
PY
    "${as_root[@]}" apt-get update >/dev/null
fi

# configure PRESET FOLDER EXTRAS: configures a build folder, with the tests and
# benchmarks where EXTRAS is ON. With OFF, a folder configured before keeps its
# own choice: the tests that `./setup.sh test` built stay, for ctest's subsets.
configure() {
    if [ "$3" = OFF ] && [ -f "$2/CMakeCache.txt" ]; then
        cmake --preset "$1" >/dev/null
    else
        cmake --preset "$1" -DBUILD_TESTING="$3" -DTOLVIK_BENCH="$3" >/dev/null
    fi
}

# Qt for Windows, built once per machine (a cache under ~/.cache/tolvik).
qt_for_windows() { TOLVIK_WINDOWS_QT=$(tools/windows-qt.sh) && export TOLVIK_WINDOWS_QT; }

if [ "$mode" = windows ]; then
    qt_for_windows
    configure windows build-windows OFF
    cmake --build --preset windows
    cpack --preset windows >/dev/null
    echo "The Windows files, their bill of materials and their checksums (sha256sum -c SHA256SUMS):"
    ls -1 "$PWD"/build-windows/release/*.exe "$PWD"/build-windows/release/*.zip \
        "$PWD"/build-windows/release/*.spdx.json "$PWD"/build-windows/release/SHA256SUMS
    exit 0
fi

# A warm fontconfig cache: a cold one costs the first start a third of a second.
fc-cache >/dev/null 2>&1 || true

# The tests and benchmarks are built for the test command, not for running the program.
if [ "$mode" = test ]; then extras=ON; else extras=OFF; fi
configure default build "$extras"
cmake --build --preset default

# A stage of the tests, timed: the times are printed at the end.
times=()
stage() { # stage NAME COMMAND...
    local start=$SECONDS
    echo "=== $1" >&2
    "${@:2}"
    times+=("$1: $((SECONDS - start)) s")
}

case "$mode" in
run) exec build/tolvik ;;
test)
    stage "the suite" ctest --preset default
    stage "clang-tidy" tools/tidy.sh
    stage "format (.clang-format)" tools/format.sh --check
    stage "licences (REUSE)" reuse lint
    # The program again with a multi-config generator, as Visual Studio and Xcode build it.
    cmake --preset multi-config >/dev/null
    stage "multi-config build" cmake --build --preset multi-config
    # The program for Windows against a static Qt built once per machine, and
    # its tests under Wine.
    stage "Qt for Windows" qt_for_windows
    configure windows build-windows ON
    stage "Windows build" cmake --build --preset windows
    stage "Windows tests under Wine" ctest --preset windows
    # The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake --preset sanitize >/dev/null
    stage "sanitizer build" cmake --build --preset sanitize
    stage "the suite under the sanitizers" ctest --preset sanitize
    # A bounded fuzzing run of the calculation core.
    cmake --preset fuzz >/dev/null
    stage "fuzz build" cmake --build --preset fuzz
    stage "fuzzing" tests/fuzz/run.sh 20
    printf '%s\n' "${times[@]}" >&2
    ;;
esac

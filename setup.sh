#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Set-up for a Debian 12 machine: installs the packages that are missing,
# builds, then starts the program (`./setup.sh run`), runs every test
# (`./setup.sh test`), the Windows builds under Wine included, or makes the
# Windows files alone, the 64-bit and the 32-bit tolvik.exe, the installer and
# the zip of each, with their bills of materials and SHA256SUMS
# (`./setup.sh windows`). Safe to run again: it installs and rebuilds only
# what is missing or changed.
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
    cmake ninja-build g++ python3               # build tools (python3: the forms' data, the bills of materials)
    qt6-base-dev                                # Qt 6 Widgets and QtTest (and moc, uic, rcc for every build)
    qt6-svg-dev                                 # QtSvg: renders the vector icon at build time
    libboost-dev                                # Boost.Multiprecision (header-only)
)
if [ "$mode" != windows ]; then
    packages+=(
        qt6-translations-l10n                       # Qt's own texts in Russian
        qt6-qpa-plugins                             # Qt's X11 platform plugin
        qt6-wayland                                 # Qt's Wayland platform plugin
    )
fi
if [ "$mode" != run ]; then
    packages+=(
        g++-mingw-w64-x86-64-posix                  # the Windows build: MinGW-w64's compiler and windres
        g++-mingw-w64-i686-posix                    # ... the same for the 32-bit program
        nsis                                        # ... its installer
        osslsigncode                                # ... Authenticode signatures, where a key is given
        git                                         # ... the last commit's time, the packages' file times
    )
fi
if [ "$mode" = test ]; then
    packages+=(
        googletest                                  # GoogleTest's source: the core's tests on every build, the Windows forms'
        dbus-x11                                    # D-Bus's autolaunch, as desktops have it: no test may use it
        libbenchmark-dev                            # Google Benchmark for bench/
        valgrind                                    # callgrind, for the start-up's profile (bench/profile.sh)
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
        orca speech-dispatcher                      # ... and as Orca speaks it, into a file (tst_orca)
        unzip 7zip                                  # the Windows zip and installer, unpacked and checked
        python3-pefile                              # ... the executables' icons and version resources
        openssl                                     # ... signed with a throwaway certificate
        wine wine64                                 # the Windows build's tests, on Windows' API
        wine32:i386                                 # ... 32-bit Windows programs (i386 multiarch), as Wine desktops have it
        g++-aarch64-linux-gnu                       # the core's tests cross-built for 64-bit ARM Linux
        qemu-user                                   # ... and run on this machine by qemu-aarch64
    )
fi

# The steps, timed (tools/stages.sh): the test command runs every one and
# prints each one's result and time at the end; the others stop at a failure.
stage_mode=$([ "$mode" = test ] && echo all || echo stop)
# shellcheck source=tools/stages.sh
. tools/stages.sh
if [ "$mode" = test ]; then
    trap stages_summary EXIT
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
install_missing() {
    local missing=() package status
    for package in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [ "$status" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    # A package of another architecture (Wine's 32-bit one) needs it added to dpkg's.
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${as_root[@]}" dpkg --add-architecture i386 || return
    fi
    "${as_root[@]}" apt-get update &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
stage "packages" -- install_missing

# Wine's bitmap "MS Sans Serif" (Debian's fonts-wine), for the tests of the
# forms on a system that has it: its files alone, fetched once into a cache
# folder, not installed (installed, Wine gives them to every program).
wine_fonts=${XDG_CACHE_HOME:-$HOME/.cache}/tolvik/fonts-wine
fetch_wine_fonts() {
    [ -f "$wine_fonts/ms_sans_serif.ttf" ] && return
    local download code=0
    download=$(mktemp -d) || return
    (cd "$download" && apt-get download fonts-wine >/dev/null && dpkg-deb -x fonts-wine_*.deb files) &&
        mkdir -p "$wine_fonts" &&
        cp "$download"/files/usr/share/wine/fonts/{sserife.fon,sserifer.fon,ms_sans_serif.ttf} "$wine_fonts"/ ||
        code=$?
    rm -rf "$download"
    return "$code"
}

# configure PRESET FOLDER EXTRAS: configures a build folder, with the tests and
# benchmarks where EXTRAS is ON. With OFF, a folder configured before keeps its
# own choice: the tests that `./setup.sh test` built stay, for ctest's subsets.
configure() {
    if [ "$3" = OFF ] && [ -f "$2/CMakeCache.txt" ]; then
        cmake --preset "$1" >/dev/null
    else
        cmake --preset "$1" -DBUILD_TESTING="$3" -DTOLVIK_BENCH="$3" -DTOLVIK_WINE_FONTS="$wine_fonts" >/dev/null
    fi
}

if [ "$mode" = windows ]; then
    configure windows build-windows OFF
    configure windows-x86 build-windows-x86 OFF
    tools/windows_release.sh
    echo "The Windows files, their bills of materials and their checksums (sha256sum -c SHA256SUMS):"
    ls -1 "$PWD"/build-windows/release/*.exe "$PWD"/build-windows/release/x86/*.exe \
        "$PWD"/build-windows/release/*.zip "$PWD"/build-windows/release/*.spdx.json \
        "$PWD"/build-windows/release/SHA256SUMS
    exit 0
fi

# A warm fontconfig cache: a cold one costs the first start a third of a second.
fc-cache >/dev/null 2>&1 || true

if [ "$mode" = run ]; then
    configure default build OFF
    cmake --build --preset default
    exec build/qt/tolvik
fi

stage "the tests' fonts" -- fetch_wine_fonts
# The tests and benchmarks are built for the test command, not for running the program.
stage "build" "the tests' fonts" -- eval 'configure default build ON && cmake --build --preset default'
# The Windows build configured before the suite: the documents' check reads its tests.
stage "Windows configure" "the tests' fonts" -- configure windows build-windows ON
stage "the suite" "build" -- ctest --preset default
stage "format (.clang-format)" -- tools/format.sh --check
stage "licences (REUSE)" -- reuse lint
# The program again with a multi-config generator, as Visual Studio and Xcode build it.
stage "multi-config build" -- eval 'cmake --preset multi-config >/dev/null && cmake --build --preset multi-config'
# The programs for Windows, 64-bit and 32-bit, and their tests under Wine
# (the 32-bit installer's also over the 64-bit one's install).
stage "Windows build" "Windows configure" -- cmake --build --preset windows
stage "Windows tests under Wine" "Windows build" -- ctest --preset windows
stage "Windows x86 build" "the tests' fonts" -- \
    eval 'configure windows-x86 build-windows-x86 ON && cmake --build --preset windows-x86'
stage "Windows x86 tests under Wine" "Windows x86 build" "Windows build" -- ctest --preset windows-x86
# The shared core and its tests for 64-bit ARM Linux, run under qemu-user.
stage "arm64 core build" -- eval 'cmake --preset arm64 >/dev/null && cmake --build --preset arm64'
stage "arm64 core tests under qemu" "arm64 core build" -- ctest --preset arm64
stage "clang-tidy" "build" "Windows build" -- tools/tidy.sh build build-windows
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
stage "sanitizer build" "the tests' fonts" -- eval 'configure sanitize build-sanitize ON && cmake --build --preset sanitize'
stage "the suite under the sanitizers" "sanitizer build" -- ctest --preset sanitize
# A bounded fuzzing run of the calculation core.
stage "fuzz build" -- eval 'cmake --preset fuzz >/dev/null && cmake --build --preset fuzz'
stage "fuzzing" "fuzz build" -- tests/fuzz/run.sh 20
stages_passed

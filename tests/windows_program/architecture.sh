# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the Windows scripts need to know of an architecture of the program,
# x64 or x86, sourced with it: its MinGW-w64 triplet, the CMake preset and
# build folder that make it, its names in the manifest, in objdump's formats
# and in Debian's MinGW-w64 packages, its executables' load flags, the
# symbols of its entry point and of the stack protector's guard, and where
# its installer puts the program for all users (the registry view, the
# Program Files folder's variable), and Wine's loader for it.
# usage: . architecture.sh x64|x86
# shellcheck disable=SC2034 # the variables are for the script that sources it

architecture=$1
case "$architecture" in
x64)
    triplet=x86_64-w64-mingw32
    preset=windows
    build_folder=build-windows
    manifest_architecture=amd64
    pe_format=pei-x86-64
    mingw_architecture=x86-64
    load_flags="HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT"
    # C names as the linker has them: no leading underscore on x64.
    symbol_prefix=
    entry_symbol=wWinMain
    # The stack protector's guard as the code reads it: through a pointer.
    guard_symbol=.refptr.__stack_chk_guard
    registry_view=64
    program_files_variable=ProgramW6432
    # Wine's own loader of the architecture, as Windows starts a program:
    # with wine32 installed, Debian's wine starts the 32-bit one, which then
    # starts the 64-bit one for a 64-bit program.
    wine_loader=/usr/lib/wine/wine64
    ;;
x86)
    triplet=i686-w64-mingw32
    preset=windows-x86
    build_folder=build-windows-x86
    manifest_architecture=x86
    pe_format=pei-i386
    mingw_architecture=i686
    # High-entropy addresses are for 64-bit programs alone.
    load_flags="DYNAMIC_BASE NX_COMPAT"
    symbol_prefix=_
    # __stdcall's decoration: the bytes of its arguments.
    entry_symbol=_wWinMain@16
    guard_symbol=___stack_chk_guard
    registry_view=32
    program_files_variable='ProgramFiles(x86)'
    wine_loader=/usr/lib/wine/wine
    ;;
*)
    echo "architecture.sh: no architecture '$architecture' (x64, x86)" >&2
    return 2
    ;;
esac
mingw_packages=("g++-mingw-w64-$mingw_architecture-posix" "gcc-mingw-w64-$mingw_architecture-posix"
    "mingw-w64-$mingw_architecture-dev")

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-building for Windows with Debian's MinGW-w64 (posix threads), for the
# architecture that the including toolchain file names: TOLVIK_MINGW_TRIPLET
# (x86_64-w64-mingw32, i686-w64-mingw32) and CMAKE_SYSTEM_PROCESSOR (AMD64,
# X86, as Windows names them).

set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${TOLVIK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVIK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVIK_MINGW_TRIPLET}-windres)

# The C and C++ runtimes linked in, so an executable needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${TOLVIK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

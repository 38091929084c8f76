# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# The program for Windows as its users expect it, with cpack in the build
# folder: an installer (NSIS, cmake/cpack/NSIS.template.in: for the current
# user or for all users, a Start-menu shortcut named with the title, an entry
# in the installed programs, an uninstaller) and a portable zip. Both carry
# the one tolvik.exe, the licence texts and README.txt, which says what the
# program is and where its source is.

set(CPACK_GENERATOR NSIS ZIP)
# Released in the build folder's release folder (build-windows/release,
# build-windows-x86/release) with the stripped program and its bill of
# materials, all of them in one SHA256SUMS (cmake/cpack/release-checksums.cmake).
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/release)
# Reproducible: the files the zip stores take SOURCE_DATE_EPOCH's time, its
# folders one mode (cmake/cpack/windows-file-times.cmake); the installer
# stores neither.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/windows-file-times.cmake)
set(CPACK_PACKAGE_NAME ${TOLVIK_NAME})
set(CPACK_PACKAGE_VENDOR "${TOLVIK_AUTHORS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tolvik)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tolvik)
# Named by the architecture: tolvik-VERSION-windows-x64, -windows-x86.
set(CPACK_PACKAGE_FILE_NAME ${TOLVIK_NAME}-${PROJECT_VERSION}-windows-${TOLVIK_WINDOWS_ARCHITECTURE})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/release-checksums.cmake)
set(CPACK_TOLVIK_RELEASE_FILES tolvik.exe ${CPACK_PACKAGE_FILE_NAME}.spdx.json)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)

# What the installer's script takes (cmake/cpack/NSIS.template.in, in place
# of CMake's own, from this build's folder of modules, where cpack looks
# first; with the byte-order mark that makes makensis read it as UTF-8).
set(CPACK_TOLVIK_PROGRAM ${TOLVIK_NAME})
# The installer of the program's architecture: NSIS names them as the manifest does.
set(CPACK_TOLVIK_NSIS_TARGET ${TOLVIK_MANIFEST_ARCHITECTURE}-unicode)
set(CPACK_TOLVIK_COPYRIGHT "${TOLVIK_COPYRIGHT}")
set(CPACK_NSIS_PACKAGE_NAME "${TOLVIK_TITLE}")
set(CPACK_NSIS_DISPLAY_NAME "${TOLVIK_TITLE}")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/res/tolvik.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/res/tolvik.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
set(CPACK_NSIS_HELP_LINK "${TOLVIK_BUGS_URL}")
set(CPACK_NSIS_CONTACT "${TOLVIK_CONTACT}")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(nsis_template ${PROJECT_SOURCE_DIR}/cmake/cpack/NSIS.template.in)
string(ASCII 239 187 191 utf8_mark)
file(READ ${nsis_template} nsis_script)
file(WRITE ${CMAKE_BINARY_DIR}/cpack-modules/NSIS.template.in "${utf8_mark}${nsis_script}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${nsis_template})
set(CPACK_MODULE_PATH ${CMAKE_BINARY_DIR}/cpack-modules)

# Authenticode signatures, where the environment names a certificate and its
# key (tools/sign.sh): tolvik.exe before it is packed, the uninstaller and the
# installer as makensis makes them. Without them, nothing is signed.
set(sign_command)
if(DEFINED ENV{TOLVIK_SIGN_CERTIFICATE} OR DEFINED ENV{TOLVIK_SIGN_KEY})
    if(NOT EXISTS "$ENV{TOLVIK_SIGN_CERTIFICATE}" OR NOT EXISTS "$ENV{TOLVIK_SIGN_KEY}")
        message(FATAL_ERROR "Signing needs both TOLVIK_SIGN_CERTIFICATE and TOLVIK_SIGN_KEY, as files")
    endif()
    set(sign_command ${PROJECT_SOURCE_DIR}/tools/sign.sh --certificate "$ENV{TOLVIK_SIGN_CERTIFICATE}"
        --key "$ENV{TOLVIK_SIGN_KEY}")
    if(DEFINED ENV{TOLVIK_SIGN_PASSWORD_FILE})
        list(APPEND sign_command --password-file "$ENV{TOLVIK_SIGN_PASSWORD_FILE}")
    endif()
    if(DEFINED ENV{TOLVIK_SIGN_TIMESTAMP_URL})
        list(APPEND sign_command --timestamp "$ENV{TOLVIK_SIGN_TIMESTAMP_URL}")
    endif()
    # For makensis, a shell command, each argument in single quotes.
    if(sign_command MATCHES "'")
        message(FATAL_ERROR "Signing: a file name with a single quote: ${sign_command}")
    endif()
    list(JOIN sign_command "' '" CPACK_TOLVIK_SIGN_COMMAND)
    set(CPACK_TOLVIK_SIGN_COMMAND "'${CPACK_TOLVIK_SIGN_COMMAND}'")
endif()
# The program is stripped (and signed) again when signing is switched on or off.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/signing.txt CONTENT "${sign_command}\n")

# The licence texts, each shipped because something in the program asks for
# it: the GPL, the program's and the carried font's, with the font's
# exception. GCC's run-time libraries (GCC's runtime library exception) and
# Boost's headers (BSL-1.0, which exempts object code) ask for nothing. What
# the program links of MinGW-w64's run-time asks for its notices to go with
# the program in binary form too: ZPL-2.1 (some of its C library), MIT (its
# POSIX threads) and Lucent's licence (gdtoa, its number formatting).
# Debian's record of MinGW-w64's copyrights and licences, of the very package
# the compiler takes them from, holds them all.
install(FILES
    ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
    ${PROJECT_SOURCE_DIR}/LICENSES/Font-exception-2.0.txt
    DESTINATION licenses)
string(REGEX REPLACE "-.*" "" mingw_architecture ${TOLVIK_MINGW_TRIPLET})
string(REPLACE "_" "-" mingw_architecture ${mingw_architecture})
set(mingw_copyright /usr/share/doc/mingw-w64-${mingw_architecture}-dev/copyright)
if(NOT EXISTS ${mingw_copyright})
    message(FATAL_ERROR "No ${mingw_copyright}: the packages need Debian's mingw-w64-${mingw_architecture}-dev")
endif()
install(FILES ${mingw_copyright} DESTINATION licenses RENAME MinGW-w64-copyright.txt)
# README.txt: the program's facts, then the forms' keys (tools/form_texts.py),
# its lines ending in CR LF, as Notepad before Windows 10 1809 needs them.
configure_file(${PROJECT_SOURCE_DIR}/res/windows/README.txt.in ${CMAKE_BINARY_DIR}/README.txt.in @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/README.txt
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/form_texts.py ${CMAKE_BINARY_DIR}/README.txt.in
        ${CMAKE_BINARY_DIR}/README.txt ${TOLVIK_FORMS} --crlf
    DEPENDS ${CMAKE_BINARY_DIR}/README.txt.in ${PROJECT_SOURCE_DIR}/tools/form_texts.py
        ${PROJECT_SOURCE_DIR}/tools/form_layout.py ${TOLVIK_FORMS}
    VERBATIM)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)

# The program as it is released and as the packages carry it: stripped, one
# .exe with nothing beside it, in their top folder. objcopy writes the time
# SOURCE_DATE_EPOCH gives it into the header (else the time of stripping):
# 0, as the linker writes it (--no-insert-timestamp). Section names in 8
# characters, as in any Windows executable (the 32-bit program's .eh_frame as
# .eh_fram), so that no string table follows the sections: the file ends at
# its 512-byte alignment, a signature needs no padding before it, and
# removing the signature gives this file back to the bit.
set(release ${CMAKE_BINARY_DIR}/release)
set(sign_program)
if(sign_command)
    set(sign_program COMMAND ${sign_command} ${release}/tolvik.exe)
endif()
add_custom_command(OUTPUT ${release}/tolvik.exe
    COMMAND ${CMAKE_COMMAND} -E make_directory ${release}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
        ${CMAKE_OBJCOPY} --strip-all --long-section-names disable $<TARGET_FILE:tolvik> ${release}/tolvik.exe
    ${sign_program}
    DEPENDS tolvik ${CMAKE_BINARY_DIR}/signing.txt
    VERBATIM)
install(PROGRAMS ${release}/tolvik.exe DESTINATION .)

# Its bill of materials (SPDX), beside it: what it links and carries, with the
# versions the build used (tools/sbom.py).
find_program(TOLVIK_PYTHON python3 REQUIRED)
set(sbom ${release}/${CPACK_PACKAGE_FILE_NAME}.spdx.json)
add_custom_command(OUTPUT ${sbom}
    COMMAND ${TOLVIK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/sbom.py windows
        --facts ${PROJECT_SOURCE_DIR}/res/program.facts --font ${PROJECT_SOURCE_DIR}/res/fonts/FreeSans.ttf
        --boost-header ${TOLVIK_BOOST_INCLUDE}/boost/version.hpp
        --compiler ${CMAKE_CXX_COMPILER} --program ${release}/tolvik.exe --name ${CPACK_PACKAGE_FILE_NAME}
        --default-time "${CPACK_TOLVIK_COMMIT_TIME}" --output ${sbom}
    DEPENDS ${release}/tolvik.exe ${PROJECT_SOURCE_DIR}/tools/sbom.py ${PROJECT_SOURCE_DIR}/res/program.facts
        ${PROJECT_SOURCE_DIR}/res/fonts/FreeSans.ttf
    VERBATIM)
add_custom_target(release_program ALL DEPENDS ${release}/tolvik.exe ${sbom} ${CMAKE_BINARY_DIR}/README.txt)

include(CPack)

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# The program for Windows as its users expect it, with cpack in the build
# folder: an installer (NSIS: Program Files, a Start-menu shortcut named with
# the title, an entry in the installed programs, an uninstaller) and a
# portable zip. Both carry the one tolvik.exe, the licence texts and a note on
# where the source is, as the LGPL asks of a program that links Qt statically.

set(CPACK_GENERATOR NSIS ZIP)
# Released in build-windows/release with the stripped program and its bill of
# materials, all of them in one SHA256SUMS (res/release-checksums.cmake).
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/release)
# Reproducible: the files the zip stores take SOURCE_DATE_EPOCH's time
# (res/windows/file-times.cmake); the installer stores none (below).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/res/windows/file-times.cmake)
set(CPACK_PACKAGE_NAME tolvik)
set(CPACK_PACKAGE_VENDOR "${TOLVIK_AUTHORS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tolvik)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tolvik)
set(CPACK_PACKAGE_FILE_NAME tolvik-${PROJECT_VERSION}-windows-x64)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/res/release-checksums.cmake)
set(CPACK_TOLVIK_RELEASE_FILES tolvik.exe ${CPACK_PACKAGE_FILE_NAME}.spdx.json)
set(CPACK_PACKAGE_EXECUTABLES tolvik "${TOLVIK_TITLE}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)

set(CPACK_NSIS_PACKAGE_NAME "${TOLVIK_TITLE}")
set(CPACK_NSIS_DISPLAY_NAME "${TOLVIK_TITLE}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME tolvik.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/res/tolvik.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/res/tolvik.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")

# CMake's own installer script, made a 64-bit Unicode one (a 64-bit program,
# and Russian names), from
# this build's folder of modules, where cpack looks first.
set(nsis_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
string(ASCII 239 187 191 utf8_mark)
file(READ ${nsis_template} start LIMIT 3 HEX)
if(start STREQUAL "efbbbf")
    file(READ ${nsis_template} nsis_script OFFSET 3)
else()
    file(READ ${nsis_template} nsis_script)
endif()
# The installer stores no file times: makensis stamps the plugins it adds
# with the time of packing, so with times the installer would differ from
# one packing to the next. (Installed files take the time of installing.)
file(WRITE ${CMAKE_BINARY_DIR}/cpack-modules/NSIS.template.in
    "${utf8_mark}Target amd64-unicode\nSetDateSave off\n${nsis_script}")
set(CPACK_MODULE_PATH ${CMAKE_BINARY_DIR}/cpack-modules)

# The licence texts, and Debian's record of Qt's copyrights and licences for
# the very source the static Qt was built from.
install(FILES
    ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
    ${PROJECT_SOURCE_DIR}/LICENSES/Font-exception-2.0.txt
    /usr/share/common-licenses/LGPL-3
    DESTINATION licenses)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licenses RENAME Qt-copyright.txt)
# The version of Debian's Qt source the static Qt was built from: the host's.
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
    OUTPUT_VARIABLE TOLVIK_QT_SOURCE_VERSION COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)

# The program as it is released and as the packages carry it: stripped, one
# .exe with nothing beside it, in their top folder. strip writes the time
# SOURCE_DATE_EPOCH gives it into the header (else the time of stripping):
# 0, as the linker writes it (--no-insert-timestamp).
set(release ${CMAKE_BINARY_DIR}/release)
add_custom_command(OUTPUT ${release}/tolvik.exe
    COMMAND ${CMAKE_COMMAND} -E make_directory ${release}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
        ${CMAKE_STRIP} --strip-all -o ${release}/tolvik.exe $<TARGET_FILE:tolvik>
    DEPENDS tolvik
    VERBATIM)
install(PROGRAMS ${release}/tolvik.exe DESTINATION .)

# Its bill of materials (SPDX), beside it: what it links and carries, with the
# versions the build used (tools/sbom.py).
find_program(TOLVIK_PYTHON python3 REQUIRED)
set(sbom ${release}/${CPACK_PACKAGE_FILE_NAME}.spdx.json)
add_custom_command(OUTPUT ${sbom}
    COMMAND ${TOLVIK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/sbom.py windows
        --facts ${PROJECT_SOURCE_DIR}/res/program.facts --font ${PROJECT_SOURCE_DIR}/res/fonts/FreeSans.ttf
        --boost-header ${TOLVIK_BOOST_INCLUDE}/boost/version.hpp --qt ${TOLVIK_WINDOWS_QT}
        --compiler ${CMAKE_CXX_COMPILER} --program ${release}/tolvik.exe --name ${CPACK_PACKAGE_FILE_NAME}
        --default-time "${CPACK_TOLVIK_COMMIT_TIME}" --output ${sbom}
    DEPENDS ${release}/tolvik.exe ${PROJECT_SOURCE_DIR}/tools/sbom.py ${PROJECT_SOURCE_DIR}/res/program.facts
        ${PROJECT_SOURCE_DIR}/res/fonts/FreeSans.ttf ${TOLVIK_WINDOWS_QT}/qt-source.json
    VERBATIM)
add_custom_target(release_program ALL DEPENDS ${release}/tolvik.exe ${sbom})

include(CPack)

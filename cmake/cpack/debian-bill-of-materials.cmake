# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack pre-build script: the package's bill of materials (SPDX), made from
# the staged program as it will be installed (tools/sbom.py), in the
# package's documentation folder.
find_program(PYTHON3 python3 REQUIRED)
# Named as the package is (DEB-DEFAULT): tolvik_VERSION_ARCHITECTURE.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/tolvik")
list(LENGTH program count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "debian-bill-of-materials.cmake: ${count} staged programs, not one: ${program}")
endif()
get_filename_component(prefix "${program}" DIRECTORY)
get_filename_component(prefix "${prefix}" DIRECTORY)
execute_process(COMMAND "${PYTHON3}" "${CPACK_TOLVIK_SOURCE_DIR}/tools/sbom.py" debian
    --facts "${CPACK_TOLVIK_SOURCE_DIR}/res/program.facts"
    --font "${CPACK_TOLVIK_SOURCE_DIR}/res/fonts/FreeSans.ttf"
    --boost-header "${CPACK_TOLVIK_BOOST_HEADER}" --program "${program}"
    --name "${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${architecture}"
    --default-time "${CPACK_TOLVIK_COMMIT_TIME}" --output "${prefix}/share/doc/tolvik/tolvik.spdx.json"
    COMMAND_ERROR_IS_FATAL ANY)
# Its mode as the package's other documents have it, whatever the umask.
file(CHMOD "${prefix}/share/doc/tolvik/tolvik.spdx.json" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

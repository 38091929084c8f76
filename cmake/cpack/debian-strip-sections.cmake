# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack pre-build script: drops the sections Debian's packages leave out of
# their binaries (.comment, .note), as dh_strip does, from the staged program.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/tolvik")
foreach(program ${programs})
    execute_process(COMMAND "${CPACK_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack before it packs the files it has staged: every staged file and
# folder takes SOURCE_DATE_EPOCH's time (cmake/cpack/source-date.cmake sets it), which
# the zip's entries then carry, not the build's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "windows-file-times.cmake: no SOURCE_DATE_EPOCH, and no commit time to take it from")
endif()
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)

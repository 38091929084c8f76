# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack before it packs the files it has staged, for the zip's
# entries: every staged folder takes the mode 755 whatever the umask (CMake
# makes them with the mode CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS gives,
# which the umask masks: 700 under 077), and every staged file and folder
# SOURCE_DATE_EPOCH's time (cmake/cpack/source-date.cmake sets it), not the
# build's. The zip writes that time in the local time zone as well as in UTC:
# cpack packs in UTC, so that the time zone of the build changes nothing.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "windows-file-times.cmake: no SOURCE_DATE_EPOCH, and no commit time to take it from")
endif()
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -type d -exec chmod 0755 {} +
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
# For the rest of cpack's run (libarchive reads TZ as it packs).
set(ENV{TZ} UTC0)

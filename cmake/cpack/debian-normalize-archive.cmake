# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack post-build script: writes the package's outer ar archive again in
# ar's deterministic mode (members of mode 644, owner 0, time 0), as CPack
# takes the modes of the members from the files it made, and so from the
# umask.
find_program(AR ar REQUIRED)
foreach(package ${CPACK_PACKAGE_FILES})
    set(members "${CPACK_TOPLEVEL_DIRECTORY}/ar-members")
    file(REMOVE_RECURSE "${members}")
    file(MAKE_DIRECTORY "${members}")
    execute_process(COMMAND "${AR}" x "${package}" WORKING_DIRECTORY "${members}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${AR}" t "${package}" OUTPUT_VARIABLE order COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" order "${order}")
    list(REMOVE_ITEM order "")
    file(REMOVE "${package}")
    execute_process(COMMAND "${AR}" rcD "${package}" ${order} WORKING_DIRECTORY "${members}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${members}")
endforeach()

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers, enforced by the build: a library's headers are found only by
# what links it. Each library shows its source folder (core/calc, qt/app, ...)
# under a folder of its own in the build (layers/TARGET/core/calc, a link to
# the sources), and gives that folder, not the source tree, to what links it:
# "core/calc/charge_time.h" is found there, and a layer that does not link
# calc cannot include it.

# tolvik_layer(TARGET FOLDER): TARGET's headers are FOLDER's (relative to the
# source tree), included as "FOLDER/NAME.h".
function(tolvik_layer target folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    if(NOT EXISTS ${root}/${folder})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tolvik_generated_headers(TARGET RESULT): a folder for TARGET's generated
# headers, in RESULT, given to what links TARGET as its headers are.
function(tolvik_generated_headers target result)
    set(root ${PROJECT_BINARY_DIR}/generated/${target})
    file(MAKE_DIRECTORY ${root})
    target_include_directories(${target} PUBLIC ${root})
    set(${result} ${root} PARENT_SCOPE)
endfunction()

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack post-build script: SHA256SUMS in the folder the packages go to
# (CPACK_PACKAGE_DIRECTORY), over the packages just made and the release files
# already there (CPACK_TOLVIK_RELEASE_FILES, and those listed before), in
# sha256sum's form, so that `sha256sum -c SHA256SUMS` checks them. Each
# generator's run adds its packages. (CPack has the packages in a folder of
# its own until this script has run.) Also run as a script (cmake -P), by
# tools/windows_release.sh, for the files it adds to the folder.
set(folder "${CPACK_PACKAGE_DIRECTORY}")
set(names ${CPACK_TOLVIK_RELEASE_FILES})
if(EXISTS "${folder}/SHA256SUMS")
    file(STRINGS "${folder}/SHA256SUMS" listed REGEX "^[0-9a-f]+  ")
    foreach(line ${listed})
        string(REGEX REPLACE "^[0-9a-f]+  " "" name "${line}")
        list(APPEND names "${name}")
    endforeach()
endif()
foreach(package ${CPACK_PACKAGE_FILES})
    get_filename_component(name "${package}" NAME)
    list(APPEND names "${name}")
    set(path_${name} "${package}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name ${names})
    if(NOT DEFINED path_${name})
        set(path_${name} "${folder}/${name}")
    endif()
    if(EXISTS "${path_${name}}")
        file(SHA256 "${path_${name}}" sum)
        string(APPEND sums "${sum}  ${name}\n")
    endif()
endforeach()
file(WRITE "${folder}/SHA256SUMS" "${sums}")

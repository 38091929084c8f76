# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads res/program.facts, the one place of the program's name, version,
# title, ids, authors and addresses, into variables of the same names.
# Included before project(), which takes its version from there.
set(facts_file ${CMAKE_CURRENT_LIST_DIR}/../res/program.facts)
file(STRINGS ${facts_file} facts REGEX "^TOLVIK_[A-Z_]+=" ENCODING UTF-8)
# A fact changed configures the build again, and so everything made from it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${facts_file})
foreach(fact IN LISTS facts)
    string(REGEX MATCH "^(TOLVIK_[A-Z_]+)=(.*)$" _ "${fact}")
    set(name "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    if(value MATCHES "^'(.*)'$")
        set(value "${CMAKE_MATCH_1}")
    endif()
    set(${name} "${value}")
endforeach()
foreach(fact NAME VERSION RELEASE_DATE TITLE DESCRIPTION RULE APP_ID AUTHORS COPYRIGHT CONTACT HOMEPAGE SOURCE_URL BUGS_URL EXIT_NO_WINDOW
        EXIT_USAGE)
    if(NOT DEFINED TOLVIK_${fact})
        message(FATAL_ERROR "res/program.facts: TOLVIK_${fact} is missing")
    endif()
endforeach()
# The homepage's host and path, which the About dialog shows after its own scheme.
if(NOT TOLVIK_HOMEPAGE MATCHES "^https://([^/]+/.*)$")
    message(FATAL_ERROR "res/program.facts: TOLVIK_HOMEPAGE is no https address: ${TOLVIK_HOMEPAGE}")
endif()
set(TOLVIK_HOMEPAGE_PAGE "${CMAKE_MATCH_1}")

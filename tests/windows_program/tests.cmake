# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows builds' tests, of the 64-bit program and of the 32-bit one.
# Under Wine, in a Wine prefix of their own (made by the first test, removed
# by the last; 64-bit, where the 32-bit program runs as on a 64-bit Windows):
# the shared core's tests; and in a real X server with a window manager, the
# Windows front end's forms in process, the end-to-end scenarios against the
# real tolvik.exe at 96, 144 and 192 dots per inch, with and without a bitmap
# "MS Sans Serif" on the system (the 32-bit one at 96 dpi), what its screen
# readers read, and the installer, all under Wine set to Windows 7 SP1.
# Natively: the release files, their imports.
set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
# No first-run installers of Mono and Gecko, no menu entries and file
# associations written for what is installed, no Wine debugging output;
# temporary files, Wine's server folder among them, inside the prefix.
set(wine_settings "WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=")
set(wine_environment "WINEPREFIX=${prefix};${wine_settings};TMPDIR=${prefix}/tmp")
set(x_session ${PROJECT_SOURCE_DIR}/tests/support/x_session.sh)

# Set to Windows 7 SP1, the oldest Windows the program runs on (Wine's own
# Windows 7 still exports every function of Windows 10: the fallbacks are
# proven by the forms' tests that refuse those).
add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/wine_prefix.sh create win7 6.1.7601)
add_test(NAME wine_prefix_removed COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/wine_prefix.sh remove)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_prefix_removed PROPERTIES FIXTURES_CLEANUP wine)

# The tests' own programs started by Wine's loader of their architecture, as
# Windows starts a program: with wine32 installed, Debian's `wine` is the
# 32-bit loader, which then starts the 64-bit one for a 64-bit program.
if(TOLVIK_WINDOWS_ARCHITECTURE STREQUAL x64)
    set(wine_loader /usr/lib/wine/wine64)
else()
    set(wine_loader /usr/lib/wine/wine)
endif()

# The shared core's tests, the same as every build's, each run by Wine (a
# console program: no X server).
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_loader})
include(${CMAKE_CURRENT_SOURCE_DIR}/core/tests.cmake)

# The forms in process: their layout at every DPI, hints, cursors, the
# fields' bound, the failure box. The program's resources (its icon, the
# forms' font) with them.
add_executable(tst_win32_forms win32/tst_forms.cpp ${PROJECT_BINARY_DIR}/res/tolvik.rc)
target_link_libraries(tst_win32_forms PRIVATE win32_forms win32_app gtest_main)
add_dependencies(tst_win32_forms windows_icon)
add_test(NAME tst_win32_forms COMMAND ${x_session} ${wine_loader} $<TARGET_FILE:tst_win32_forms>)
# The notes again where the system's DPI (the rich-edit control's own) is not
# the window's: at 192 dpi, the window drawn at 96 to 192.
add_test(NAME tst_win32_forms_notes_192dpi
    COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/at_wine_dpi.sh 192
        ${wine_loader} $<TARGET_FILE:tst_win32_forms> --gtest_filter=Forms.notesScaleWithTheDpi)
# The forms on each Windows' way to the DPI (Windows 10's functions, 8.1's
# monitor DPI, 7's system DPI; the newer functions refused by the program's
# resolver) again at Wine's 120, 144 and 192 dots per inch.
set(forms_runs tst_win32_forms)
foreach(dpi 120 144 192)
    add_test(NAME tst_win32_forms_${dpi}dpi COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/at_wine_dpi.sh
        ${dpi} ${wine_loader} $<TARGET_FILE:tst_win32_forms> --gtest_filter=Paths/WindowsVersions.*)
    set_tests_properties(tst_win32_forms_${dpi}dpi PROPERTIES ENVIRONMENT TOLVIK_WINE_DPI=${dpi})
    list(APPEND forms_runs tst_win32_forms_${dpi}dpi)
endforeach()

# What a Windows screen reader reads: an MSAA client, and a WinEvent hook that
# reads the object each focus, selection and announcement names, as a screen
# reader does.
add_executable(msaa_dump windows_program/msaa_dump.cpp windows_program/msaa_text.h)
target_link_libraries(msaa_dump PRIVATE uuid oleacc ole32 oleaut32)
target_link_options(msaa_dump PRIVATE -municode)
add_executable(winevent_hook windows_program/winevent_hook.cpp windows_program/msaa_text.h)
target_link_libraries(winevent_hook PRIVATE uuid oleacc ole32 oleaut32)
target_link_options(winevent_hook PRIVATE -municode)

# The end-to-end scenarios (scenarios/scenarios.txt) against the real
# program: at 96, 144 and 192 dots per inch (Wine's LogPixels), on a large
# screen and a small one, and with Wine's bitmap "MS Sans Serif" (Cyrillic)
# installed as Windows installs its fonts.
set(scenarios ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/driver.py ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/scenarios.txt
    --forms ${PROJECT_SOURCE_DIR}/core/forms --platform wine --program $<TARGET_FILE:tolvik>
    --msaa-dump $<TARGET_FILE:msaa_dump> --event-hook $<TARGET_FILE:winevent_hook>)
set(TOLVIK_WINE_FONTS "" CACHE PATH "A folder with Wine's MS Sans Serif fonts (./setup.sh test fetches them)")
if(NOT EXISTS ${TOLVIK_WINE_FONTS}/sserifer.fon)
    message(FATAL_ERROR "The tests need sserifer.fon in TOLVIK_WINE_FONTS ('${TOLVIK_WINE_FONTS}'): ./setup.sh test "
        "fetches it")
endif()
set(scenario_runs)
set(runs 96:1280x1024 144:1280x1024 192:1280x1024 192:640x480 96:1280x1024:sserifer 144:1280x1024:sserifer
    192:1280x1024:sserifer)
if(TOLVIK_WINDOWS_ARCHITECTURE STREQUAL x86)
    # The 32-bit program: the whole table at 96 dpi. Every other run's DPI,
    # screen and font take the same code paths, which the 64-bit one's runs prove.
    set(runs 96:1280x1024)
endif()
foreach(run IN LISTS runs)
    string(REPLACE ":" ";" run ${run})
    list(GET run 0 dpi)
    list(GET run 1 screen)
    set(name scenarios_wine_${dpi}dpi)
    # The scale of 96 dpi.
    set(scales 96 1 120 1.25 144 1.5 192 2)
    list(FIND scales ${dpi} at)
    math(EXPR at "${at} + 1")
    list(GET scales ${at} scale)
    set(options --scale ${scale})
    if(NOT screen STREQUAL 1280x1024)
        string(APPEND name _${screen})
    endif()
    list(LENGTH run parts)
    if(parts EQUAL 3)
        list(GET run 2 font)
        string(APPEND name _${font})
        list(APPEND options --font ${TOLVIK_WINE_FONTS}/${font}.fon)
    endif()
    add_test(NAME ${name} COMMAND ${x_session} ${scenarios} ${options})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "TOLVIK_SCREEN=${screen}x24")
    list(APPEND scenario_runs ${name})
endforeach()

# The 64-bit build's alone: what is of no architecture, proven once.
set(once_tests)
if(TOLVIK_WINDOWS_ARCHITECTURE STREQUAL x64)
    # The program as Windows before 10 1903 starts it, which ignores the
    # manifest's UTF-8 code page: linked with a manifest without it, which Wine
    # then starts in the locale's ANSI code page. It must read its command
    # line and write its messages whatever that code page is.
    set(code_page ${CMAKE_CURRENT_BINARY_DIR}/ansi-code-page)
    file(READ ${PROJECT_BINARY_DIR}/res/tolvik.exe.manifest manifest)
    string(REGEX REPLACE "[^\n]*<activeCodePage[^\n]*\n" "" manifest "${manifest}")
    file(CONFIGURE OUTPUT ${code_page}/tolvik.exe.manifest CONTENT "${manifest}" @ONLY)
    file(CONFIGURE OUTPUT ${code_page}/tolvik.rc CONTENT "1 24 \"${code_page}/tolvik.exe.manifest\"\n" @ONLY)
    add_executable(tolvik_ansi_code_page WIN32 ${PROJECT_SOURCE_DIR}/win32/main.cpp ${code_page}/tolvik.rc)
    target_link_libraries(tolvik_ansi_code_page PRIVATE win32_app win32_forms forms program comctl32 ole32)
    target_link_options(tolvik_ansi_code_page PRIVATE -municode)
    add_test(NAME tst_ansi_code_page COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/tst_code_page.sh
        ${PROJECT_SOURCE_DIR} $<TARGET_FILE:tolvik_ansi_code_page> $<TARGET_FILE:tolvik>)
    set(once_tests tst_ansi_code_page)
endif()

# The installer, made by cpack, installed and uninstalled silently; the
# 32-bit one also over the 64-bit one's install (build-windows, built first).
set(installer_options)
if(TOLVIK_WINDOWS_ARCHITECTURE STREQUAL x86)
    set(installer_options --over ${PROJECT_SOURCE_DIR}/build-windows x64)
endif()
add_test(NAME tst_installer COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/tst_installer.sh
    ${PROJECT_BINARY_DIR} ${TOLVIK_WINDOWS_ARCHITECTURE} ${installer_options})
set_tests_properties(tst_installer PROPERTIES LABELS "install;wine")

set(wine_tests ${core_tests} ${forms_runs} tst_win32_forms_notes_192dpi ${scenario_runs} ${once_tests} tst_installer)
set_property(TEST ${wine_tests} APPEND PROPERTY FIXTURES_REQUIRED wine)
set_property(TEST ${core_tests} APPEND PROPERTY LABELS wine)
set_tests_properties(${forms_runs} tst_win32_forms_notes_192dpi ${scenario_runs} ${once_tests} PROPERTIES
    LABELS "e2e;wine")
set_tests_properties(wine_prefix wine_prefix_removed PROPERTIES LABELS wine)
foreach(test wine_prefix wine_prefix_removed ${wine_tests})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${wine_environment})
endforeach()

# The release folder: its checksums, the program's resources and manifest,
# its bill of materials, no path of the machine that built it.
add_test(NAME tst_release_windows COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/tst_release.sh
    ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${TOLVIK_WINDOWS_ARCHITECTURE})
set_tests_properties(tst_release_windows PROPERTIES LABELS install)

# No function that Windows 7 SP1 lacks imported by the release's programs
# and installers, or by what they hold.
add_test(NAME tst_imports_windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/tst_imports.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
set_tests_properties(tst_imports_windows PROPERTIES LABELS install)

# The Windows release, both programs, bit for bit, from two builds in
# different places and times; and the programs' hardening. (It builds both:
# the 64-bit build's tests run it.)
if(TOLVIK_WINDOWS_ARCHITECTURE STREQUAL x64)
    add_test(NAME tst_reproducible_windows
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/tst_reproducible.sh ${PROJECT_SOURCE_DIR})
    set_tests_properties(tst_reproducible_windows PROPERTIES LABELS install)
endif()

# The Windows files signed with a throwaway certificate, in a clone: every
# signature verifies, and the program without its signature is this build's.
add_test(NAME tst_signing_windows COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_program/tst_signing.sh
    ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${TOLVIK_WINDOWS_ARCHITECTURE})
set_tests_properties(tst_signing_windows PROPERTIES LABELS install)

# Every test with a home and a temporary folder of the tests' own, proved
# untouched after the last.
tolvik_test_home()

# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build's tests, run on Windows' API under Wine, in a Wine prefix
# of their own (made by the first test, removed by the last): the calculation
# core's tests as Windows executables, the real tolvik.exe in a real X server
# with a window manager, and the installer.
set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
# No first-run installers of Mono and Gecko, no menu entries and file
# associations written to the home folder for what is installed, no Wine
# debugging output; temporary files, Wine's server folder among them, inside
# the prefix rather than in /tmp.
set(wine_environment
    "WINEPREFIX=${prefix};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=;TMPDIR=${prefix}/tmp")
set(x_session ${PROJECT_SOURCE_DIR}/tests/e2e/x_session.sh)
# The widget tests' layout cases, for the scripts that run them again at
# other DPIs and fonts: "TEST CASE..." each, joined by commas.
list(JOIN layout_cases "," joined_layout_cases)

add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_prefix.sh create)
add_test(NAME wine_prefix_removed COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_prefix.sh remove)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_prefix_removed PROPERTIES FIXTURES_CLEANUP wine)

# The home folder as the Windows tests found it: listed before the first,
# compared after the last (every Windows test requires the fixture "home").
set(home_list ${CMAKE_CURRENT_BINARY_DIR}/home-before-windows-tests.txt)
add_test(NAME home_before_windows_tests
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/home_unchanged.sh record ${home_list} ${PROJECT_BINARY_DIR})
add_test(NAME home_unchanged_by_windows_tests
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/home_unchanged.sh compare ${home_list} ${PROJECT_BINARY_DIR})
set_tests_properties(home_before_windows_tests PROPERTIES FIXTURES_SETUP home)
set_tests_properties(home_unchanged_by_windows_tests PROPERTIES FIXTURES_CLEANUP home)

# The QtTest tests, the widget tests on Windows' own platform in a real X
# server; their results go to a file, as they print nothing under Wine.
foreach(test tst_number_text tst_charge_time tst_colour_contrast tst_screen_fit tst_enter_on_release tst_application
        tst_main_window tst_dialogs tst_accessibility)
    set_property(TARGET ${test} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_qtest.sh)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine)
endforeach()
set_tests_properties(tst_number_text tst_charge_time PROPERTIES LABELS "calc;wine")
set_tests_properties(tst_colour_contrast tst_screen_fit tst_enter_on_release tst_application tst_main_window
    tst_dialogs tst_accessibility PROPERTIES LABELS "gui;wine")

# The real program, driven with xdotool as a user would.
add_test(NAME tst_program_windows COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows/tst_program.sh $<TARGET_FILE:tolvik>)
set_tests_properties(tst_program_windows PROPERTIES FIXTURES_REQUIRED wine LABELS "e2e;wine")

# The program on displays of 144 and 192 dots per inch, on a large screen and
# on a small one; the widget tests' layout cases at those scales.
foreach(case 144:1280x1024x24 192:1280x1024x24 192:640x480x24)
    string(REPLACE ":" ";" case ${case})
    list(GET case 0 dpi)
    list(GET case 1 screen)
    add_test(NAME tst_dpi_windows_${dpi}_${screen}
        COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows/tst_dpi.sh ${dpi} $<TARGET_FILE:tolvik>
            $<TARGET_FILE_DIR:tst_main_window>)
    set_tests_properties(tst_dpi_windows_${dpi}_${screen} PROPERTIES FIXTURES_REQUIRED wine LABELS "e2e;wine"
        ENVIRONMENT "${wine_environment};TOLVIK_SCREEN=${screen};TOLVIK_LAYOUT_CASES=${joined_layout_cases}")
endforeach()

# The program on a Windows that has the bitmap "MS Sans Serif", Cyrillic or
# Western, at 96, 144 and 192 dots per inch: the same picture as without it,
# no label clipped, the carried FreeSans used.
foreach(dpi 96 144 192)
    add_test(NAME tst_font_windows_${dpi}
        COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows/tst_font.sh ${dpi} $<TARGET_FILE:tolvik>
            $<TARGET_FILE_DIR:tst_main_window> ${wine_fonts})
    set_tests_properties(tst_font_windows_${dpi} PROPERTIES FIXTURES_REQUIRED wine LABELS "e2e;wine"
        ENVIRONMENT "${wine_environment};TOLVIK_LAYOUT_CASES=${joined_layout_cases}")
endforeach()

# The installer, made by cpack, installed and uninstalled silently.
add_test(NAME tst_installer COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows/tst_installer.sh ${PROJECT_BINARY_DIR})
set_tests_properties(tst_installer PROPERTIES FIXTURES_REQUIRED wine LABELS "install;wine")

set_tests_properties(wine_prefix wine_prefix_removed tst_number_text tst_charge_time tst_colour_contrast
    tst_screen_fit tst_enter_on_release tst_application tst_main_window tst_dialogs tst_accessibility
    tst_program_windows tst_installer PROPERTIES ENVIRONMENT "${wine_environment}")
set_tests_properties(wine_prefix wine_prefix_removed PROPERTIES LABELS wine)

# The release folder: its checksums, its bill of materials, no path of the
# machine that built it.
add_test(NAME tst_release_windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/tst_release.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
        ${TOLVIK_WINDOWS_QT})
set_tests_properties(tst_release_windows PROPERTIES LABELS install)

# The Windows files, bit for bit, from two builds in different places and
# times, against this build's Qt for Windows; and the program's hardening.
add_test(NAME tst_reproducible_windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/tst_reproducible.sh ${PROJECT_SOURCE_DIR} ${TOLVIK_WINDOWS_QT})
set_tests_properties(tst_reproducible_windows PROPERTIES LABELS install)

# The Windows files signed with a throwaway certificate, in a clone: every
# signature verifies, and the program without its signature is this build's.
add_test(NAME tst_signing_windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/tst_signing.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
        ${TOLVIK_WINDOWS_QT})
set_tests_properties(tst_signing_windows PROPERTIES LABELS install)

# Every Windows test inside the home folder's check.
get_property(windows_tests DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM windows_tests home_before_windows_tests home_unchanged_by_windows_tests)
set_property(TEST ${windows_tests} APPEND PROPERTY FIXTURES_REQUIRED home)

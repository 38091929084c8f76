# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# The shared core's tests (GoogleTest): the calculation, what the forms do,
# the forms' data, the command line. They link the core's libraries alone,
# so that every build runs the same tests from the same tables: natively,
# or, where the build is for another system, through the emulator the build
# names (CMAKE_CROSSCOMPILING_EMULATOR: Wine, qemu-user). core_tests lists
# them.

set(core_tests)
# tolvik_add_core_test(NAME LABEL LIBRARY): core/NAME.cpp, linking LIBRARY.
function(tolvik_add_core_test name label library)
    add_executable(${name} core/${name}.cpp core/table.h)
    target_link_libraries(${name} PRIVATE ${library} gtest_main)
    # No toolkit: nothing for Qt's code generators.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${label})
    set(core_tests ${core_tests} ${name} PARENT_SCOPE)
endfunction()

tolvik_add_core_test(tst_number_text calc calc)
tolvik_add_core_test(tst_charge_time calc calc)
tolvik_add_core_test(tst_colour_contrast core forms)
tolvik_add_core_test(tst_screen_fit core forms)
tolvik_add_core_test(tst_field_edit core forms)
tolvik_add_core_test(tst_main_form core forms)
tolvik_add_core_test(tst_focus core forms)
tolvik_add_core_test(tst_form_layout core forms)
tolvik_add_core_test(tst_command_line core program)

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/form_layout.py is strict: the forms as they are make their data, and
each fault below, put into a copy of a form, fails with a message that names
it, so that what Qt honours is never dropped unseen by the Windows program.
usage: tst_form_layout.py SOURCE_DIR BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile

source, build = sys.argv[1], sys.argv[2]
tool = os.path.join(source, "tools", "form_layout.py")
# The forms as the build reads them (configured with the program's facts).
forms = os.path.join(build, "forms")
failures = 0


def run(paths, folder):
    return subprocess.run([sys.executable, tool, os.path.join(folder, "layouts.h"), *paths],
                          capture_output=True, text=True)


def check(description, passed, detail=""):
    global failures
    print(f"{'PASS   ' if passed else 'FAIL!  '}: {description}{'' if passed else ': ' + detail}")
    failures += 0 if passed else 1


# (what, form, text replaced, replacement, what the message names)
FAULTS = [
    ("a property it does not know", "main_window.ui",
     '<property name="selectAllOnClick">', '<property name="maxLength"><number>5</number></property>\n'
     '   <property name="selectAllOnClick">', "the property maxLength"),
    ("a Qt-only property with a value Windows does not draw", "reference_dialog.ui",
     "<enum>Qt::ScrollBarAlwaysOff</enum>", "<enum>Qt::ScrollBarAsNeeded</enum>", "verticalScrollBarPolicy"),
    ("a property of the form itself", "about_dialog.ui",
     '<property name="windowTitle">', '<property name="windowOpacity"><double>0.5</double></property>\n'
     '  <property name="windowTitle">', "the property windowOpacity"),
    ("a property of an action", "main_window.ui",
     '<property name="shortcut">\n    <string>F1</string>', '<property name="checkable"><bool>true</bool></property>\n'
     '   <property name="shortcut">\n    <string>F1</string>', "the property checkable"),
    ("a widget class without a kind", "main_window.ui",
     'class="FormButton" name="exitButton"', 'class="QToolButton" name="exitButton"', "class QToolButton"),
    ("a form class it does not know", "about_dialog.ui",
     'class="FormDialog" name="AboutDialog"', 'class="QMainWindow" name="AboutDialog"', "class QMainWindow"),
    ("a tab stop that is no control", "main_window.ui",
     "<tabstop>currentEdit</tabstop>", "<tabstop>voltageEdit</tabstop>", "tab stop 'voltageEdit'"),
    ("a buddy that is no control", "main_window.ui",
     "<cstring>currentEdit</cstring>", "<cstring>voltageEdit</cstring>", "buddy 'voltageEdit'"),
    ("a font part it does not know", "main_window.ui",
     "<underline>true</underline>", "<underline>true</underline><bold>true</bold>", "the font's bold"),
    ("a palette role it does not know", "about_dialog.ui",
     '<colorrole role="WindowText">', '<colorrole role="Base">', "the palette's Base"),
    ("a link's action that is no action of the form", "main_window.ui",
     "<cstring>aboutAction</cstring>", "<cstring>helpAction</cstring>", "an action 'helpAction'"),
    ("a focus policy it does not know", "main_window.ui",
     "<enum>Qt::ClickFocus</enum>", "<enum>Qt::MouseFocus</enum>", "the focus policy MouseFocus"),
    ("a bool that is neither true nor false", "main_window.ui",
     "<property name=\"selectAllOnClick\">\n    <bool>true</bool>", "<property name=\"selectAllOnClick\">\n    <bool>yes</bool>",
     "selectAllOnClick is 'yes'"),
    ("a cursor it does not know", "main_window.ui",
     "<cursorShape>IBeamCursor</cursorShape>", "<cursorShape>WaitCursor</cursorShape>", "the cursor WaitCursor"),
    ("the icon's mark on a label with text", "main_window.ui",
     "<string>Ёмкость (mA*ч):</string>", "<string>Ёмкость (mA*ч):</string></property>\n"
     '    <property name="programIcon" stdset="0"><bool>true</bool>', "programIcon"),
]

names = sorted(name for name in os.listdir(forms) if name.endswith(".ui"))
with tempfile.TemporaryDirectory() as work:
    result = run([os.path.join(forms, name) for name in names], work)
    check("the forms as they are make their data", result.returncode == 0, result.stderr.strip())
    for what, form, old, new, named in FAULTS:
        with open(os.path.join(forms, form), encoding="utf-8") as file:
            text = file.read()
        if old not in text:
            check(what, False, f"{form} holds no {old!r} to replace")
            continue
        faulty = os.path.join(work, form)
        with open(faulty, "w", encoding="utf-8") as file:
            file.write(text.replace(old, new, 1))
        result = run([faulty], work)
        check(what, result.returncode != 0 and named in result.stderr,
              f"exit {result.returncode}, {result.stderr.strip()!r}")

print(f"{len(FAULTS) + 1 - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)

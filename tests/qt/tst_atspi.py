#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader or an automation client sees it over
AT-SPI, beyond what the end-to-end scenarios read: the main window is a
frame, found as dogtail finds a window; every text query of every field
answers (at the end of the text too), the attribute runs cover the text; a
text set through EditableText returns before the failure box it brings is
closed, and the box then comes with its text and its one OK; a link's press
returns before its dialog is closed, and its key binding is its key as GTK
writes it; the reference notes are named and are their dialog's
description. Run inside x_session.sh and a D-Bus session of its own
(dbus-run-session).
usage: tst_atspi.py PATH/TO/tolvik
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

# The checks shared with the other test scripts, imported from the source
# tree without writing a byte-code cache into it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import FACTS, accessibility_bus_started, check, finish, stop, wait_for  # noqa: E402


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == FACTS["TOLVIK_NAME"] and app.childCount > 0:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda o: o.getRole() == role and o.name == name)


def window(name, role=None):
    """The application's showing top-level window NAME (of ROLE where given)."""
    app = application()
    if app is None:
        return None
    return next((w for w in app if w is not None and w.name == name and (role is None or w.getRole() == role) and
                 w.getState().contains(pyatspi.STATE_SHOWING)), None)


def dogtail_window(name):
    """The window NAME as dogtail's app.window(NAME) finds it: a child of the
    application whose role is "frame". (dogtail itself writes its logs into
    /tmp as it is imported.)"""
    app = application()
    if app is None:
        return None
    return next((w for w in app if w is not None and w.getRoleName() == "frame" and w.name == name), None)


BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


class Hung(Exception):
    """The program gave no answer: D-Bus's time-out."""


def text_queries(field):
    """Every query at every offset; each answers with a part of the text that
    matches its offsets. A query that never answers raises Hung."""
    text = field.queryText()
    whole = text.getText(0, -1)
    wrong = []
    for boundary_name, boundary in BOUNDARIES.items():
        for offset in range(len(whole) + 1):
            for query in (text.getTextBeforeOffset, text.getTextAtOffset, text.getTextAfterOffset):
                try:
                    item, start, end = query(offset, boundary)
                except GLib.Error as error:
                    raise Hung(f"{query.__name__}({offset}, {boundary_name}): {error.message}") from error
                if (start, end) != (-1, -1) and item != whole[start:end]:
                    wrong.append(f"{query.__name__}({offset}, {boundary_name}) = {item!r} at {start}..{end}")
    return wrong


def main():
    program = sys.argv[1]
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for(accessibility_bus_started):
        check("the accessibility bus starts", True, False)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    tolvik = None
    try:
        tolvik = subprocess.Popen([program], env=environment)
        run_checks(tolvik)
    except Hung as hung:
        check("the program answers every query", "answered", str(hung))
    finally:
        if tolvik is not None:
            tolvik.kill()
            tolvik.wait()
        # Terminated, not killed: the launcher then stops the bus it started.
        stop(bus, "the accessibility bus's launcher")
    return finish()


def run_checks(tolvik):
    main_window = wait_for(lambda: window(FACTS["TOLVIK_TITLE"]), GLib.Error)
    if main_window is None:
        check("the main window is seen over AT-SPI", True, False)
        return
    check("the main window is a frame", "frame", main_window.getRoleName())
    check("the main window found as dogtail finds a window", True, dogtail_window(FACTS["TOLVIK_TITLE"]) is not None)
    fields = {name: find(main_window, pyatspi.ROLE_TEXT, name)
              for name in ("Ёмкость (mA*ч):", "Ток заряда (mA):", "Время заряда (ч):")}

    for name, field in fields.items():
        text = field.queryText()
        whole = text.getText(0, -1)
        check(f"'{name}' holding {whole!r}: every text query answers as it should", [], text_queries(field))
        runs = {tuple(text.getAttributeRun(offset, False)[1:]) for offset in range(len(whole) + 1)}
        check(f"'{name}': one attribute run over the whole text", {(0, len(whole))}, runs)
    check("the program still answers after the queries", None, tolvik.poll())

    # A zero current set through EditableText: the call returns (a call that
    # waited on the box would end in AT-SPI's time-out, the box still up),
    # and the failure box then opens, as for a typed key.
    current = fields["Ток заряда (mA):"]
    try:
        returned = current.queryEditableText().setTextContents("0")
    except GLib.Error as error:
        returned = error.message
    check("a text set through EditableText: the call returns before the box is closed", True, returned)
    box = wait_for(lambda: window(FACTS["TOLVIK_TITLE"], pyatspi.ROLE_ALERT), GLib.Error)
    check("the failure box opens", True, box is not None)
    if box is not None:
        labels = [o.name for o in pyatspi.findAllDescendants(box, lambda o: o.getRole() == pyatspi.ROLE_LABEL)]
        check("the box's text", True, "Floating point division by zero." in labels)
        buttons = [o.name for o in pyatspi.findAllDescendants(box, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
        check("the box's one button", ["OK"], buttons)
        find(box, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
        check("the box closed by its OK", True,
              wait_for(lambda: window(FACTS["TOLVIK_TITLE"], pyatspi.ROLE_ALERT) is None, GLib.Error) is not None)
    check("the current set", "0", current.queryText().getText(0, -1))

    # A link's press returns before its dialog is closed (it is never closed
    # here before the call has returned); the dialog then opens.
    for link, caption, key in (("Доп. инфо...", "Дополнительная информация", ";;F1"),
                               ("О программе...", "О программе...", ";;<Shift>F1")):
        target = find(main_window, pyatspi.ROLE_LINK, link)
        check(f"'{link}': its key binding, its shortcut as GTK writes one", key, target.queryAction().getKeyBinding(0))
        try:
            target.queryAction().doAction(0)
            returned = True
        except GLib.Error:
            returned = False
        check(f"'{link}': the press returns with its dialog open", True, returned)
        dialog = wait_for(lambda: window(caption), GLib.Error)
        check(f"'{link}': its dialog opens", True, dialog is not None)
        if dialog is not None and caption == "Дополнительная информация":
            # The notes: named for what they hold, and the dialog's
            # description, which a screen reader reads as the dialog opens.
            notes = find(dialog, pyatspi.ROLE_TEXT, "Справка о заряде аккумуляторов")
            check("the reference notes are named", True, notes is not None)
            if notes is not None:
                text = notes.queryText()
                check("the dialog's description is the notes", text.getText(0, -1), dialog.description)
        if dialog is not None:
            find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
            check(f"'{caption}' closed by its OK", True,
                  wait_for(lambda: window(caption) is None, GLib.Error) is not None)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the forms of Qt Designer files as C++ data (core/forms/form.h's
forms::Form, one a form, named after its class: MainWindow -> mainWindow),
so that a front end without Qt renders the very forms the Qt one compiles
with uic: each control's kind, place, texts, hint, cursor, colour and focus,
the tab order and the keys. A control's text may come from a file instead
(--text NAME=FILE, its final line break dropped).
usage: form_layout.py OUTPUT.h FORM.ui... [--text NAME=FILE]...
"""
import argparse
import xml.etree.ElementTree as ElementTree

# The form's widget classes, Qt's and the program's own, by kind.
KINDS = {
    "BevelPanel": "Panel",
    "QLabel": "Label",
    "NumberEdit": "Field",
    "QLineEdit": "Field",
    "LinkLabel": "Link",
    "FormButton": "Button",
    "QPushButton": "Button",
    "PlainTextView": "PlainText",
    "NotesView": "Notes",
}
# The kinds that take the focus by Tab unless the form says otherwise (Qt's
# StrongFocus), and the cursors they show where the form names none.
FOCUSED_KINDS = {"Field", "Button", "PlainText", "Notes"}
DEFAULT_CURSORS = {"Field": "IBeam"}
CURSORS = {"ArrowCursor": "Arrow", "IBeamCursor": "IBeam", "PointingHandCursor": "PointingHand"}


def literal(text):
    """A C++ string literal of UTF-8 text."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{escaped}"'


def prop(widget, name):
    return widget.find(f"./property[@name='{name}']")


def text_of(widget, name):
    found = prop(widget, name)
    if found is None:
        return ""
    element = found.find("string")
    return (element.text or "") if element is not None else ""


def rect_of(widget):
    rect = prop(widget, "geometry").find("rect")
    return [int(rect.find(field).text) for field in ("x", "y", "width", "height")]


def colour_of(widget):
    """The active WindowText colour of the widget's palette, where it sets one."""
    role = widget.find("./property[@name='palette']/palette/active/colorrole[@role='WindowText']")
    if role is None:
        return None
    colour = role.find("brush/color")
    return [int(colour.find(channel).text) for channel in ("red", "green", "blue")]


def control(widget, parent, texts):
    name = widget.get("name")
    widget_class = widget.get("class")
    kind = KINDS.get(widget_class)
    if kind is None:
        raise SystemExit(f"{name}: a widget of class {widget_class}, which has no kind")
    text = text_of(widget, "text") or text_of(widget, "plainText")
    if kind == "Label" and not text:
        kind = "Image"
    if name in texts:
        with open(texts[name], encoding="utf-8") as file:
            text = file.read().removesuffix("\n")
    policy = prop(widget, "focusPolicy")
    policy = policy.find("enum").text.split("::")[-1] if policy is not None else None
    takes_focus = kind in FOCUSED_KINDS if policy is None else policy != "NoFocus"
    tab_stop = kind in FOCUSED_KINDS if policy is None else policy in ("TabFocus", "StrongFocus", "WheelFocus")
    cursor = prop(widget, "cursor")
    cursor = CURSORS[cursor.find("cursorShape").text] if cursor is not None else DEFAULT_CURSORS.get(kind, "Arrow")
    buddy = prop(widget, "buddy")
    buddy = buddy.find("cstring").text if buddy is not None else ""
    underline = widget.find("./property[@name='font']/font/underline")
    read_only = prop(widget, "readOnly")
    select_all = prop(widget, "selectAllOnClick")
    colour = colour_of(widget)
    fields = [
        f".name = {literal(name)}",
        f".kind = Kind::{kind}",
        f".parent = {literal(parent)}",
        ".geometry = {%d, %d, %d, %d}" % tuple(rect_of(widget)),
        f".text = {literal(text)}",
        f".hint = {literal(text_of(widget, 'toolTip'))}",
        f".accessibleName = {literal(text_of(widget, 'accessibleName'))}",
        f".accessibleDescription = {literal(text_of(widget, 'accessibleDescription'))}",
        f".buddy = {literal(buddy)}",
        f".cursor = Cursor::{cursor}",
        ".colour = Colour{%d, %d, %d}" % tuple(colour) if colour else ".colour = std::nullopt",
        f".underlined = {'true' if underline is not None and underline.text == 'true' else 'false'}",
        f".readOnly = {'true' if read_only is not None and read_only.find('bool').text == 'true' else 'false'}",
        f".selectAllOnClick = {'true' if select_all is not None and select_all.find('bool').text == 'true' else 'false'}",
        f".takesFocus = {'true' if takes_focus else 'false'}",
        f".tabStop = {'true' if tab_stop else 'false'}",
    ]
    return "    {" + ",\n     ".join(fields) + "},"


def controls_of(widget, parent, texts):
    """The controls on `widget`, in the file's order, each before those on it."""
    found = []
    for child in widget.findall("widget"):
        found.append(control(child, parent, texts))
        found.extend(controls_of(child, child.get("name"), texts))
    return found


def form(path, texts):
    root = ElementTree.parse(path).getroot()
    widget = root.find("widget")
    form_class = root.find("class").text
    variable = form_class[0].lower() + form_class[1:]
    _, _, width, height = rect_of(widget)
    left = prop(widget, "Left").find("number").text
    top = prop(widget, "Top").find("number").text
    font = prop(widget, "font").find("font")
    tab_order = [stop.text for stop in root.findall("./tabstops/tabstop")]
    actions = []
    for action in widget.findall("action"):
        actions.append("    {%s, %s, %s}," % (literal(action.get("name")), literal(text_of(action, "text")),
                                               literal(text_of(action, "shortcut"))))
    lines = [f"namespace {variable}_data {{", "", "inline constexpr Control controls[] = {"]
    lines += controls_of(widget, "", texts)
    lines += ["};", "", "inline constexpr std::string_view tabOrder[] = {"]
    lines += [f"    {literal(name)}," for name in tab_order]
    lines += ["};", ""]
    if actions:
        lines += ["inline constexpr Action actions[] = {"] + actions + ["};", ""]
    lines += [f"}} // namespace {variable}_data", "",
              f"// {path.rsplit('/', 1)[-1]}",
              f"inline constexpr Form {variable}{{",
              f"    .name = {literal(form_class)},",
              f"    .caption = {literal(text_of(widget, 'windowTitle'))},",
              f"    .geometry = {{{left}, {top}, {width}, {height}}},",
              f"    .fontFamily = {literal(font.find('family').text)},",
              f"    .fontPoints = {font.find('pointsize').text},",
              f"    .controls = {variable}_data::controls,",
              f"    .tabOrder = {variable}_data::tabOrder,"]
    lines.append(f"    .actions = {variable}_data::actions," if actions else "    .actions = {},")
    lines += ["};", ""]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("output")
    parser.add_argument("forms", nargs="+")
    parser.add_argument("--text", action="append", default=[], metavar="NAME=FILE")
    options = parser.parse_args()
    texts = dict(option.split("=", 1) for option in options.text)
    lines = ["// Generated by tools/form_layout.py from the forms' Qt Designer files: do not edit.", "",
             "#pragma once", "", '#include "core/forms/form.h"', "", "namespace forms {", ""]
    for path in options.forms:
        lines += form(path, texts)
    lines += ["} // namespace forms", ""]
    with open(options.output, "w", encoding="utf-8") as output:
        output.write("\n".join(lines))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the forms of Qt Designer files as C++ data (core/forms/form.h's
forms::Form, one for each form, named after its class: MainWindow -> mainWindow),
so that a front end without Qt renders the very forms the Qt one compiles
with uic: each control's kind, place, texts, hint, cursor, colour and focus,
the tab order and the keys. A control's text may come from a file instead
(--text NAME=FILE, its final line break dropped). Strict: a widget class, a
property or a value it does not know of fails, as does a tab stop or a buddy
that names no control, so that nothing Qt honours is dropped unseen.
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
# The forms' own classes: the main window, a dialog.
FORM_CLASSES = {"QWidget", "FormDialog"}
# The properties read here: of the form, of a control, of an action.
FORM_PROPERTIES = {"geometry", "font", "windowTitle", "Left", "Top"}
CONTROL_PROPERTIES = {"geometry", "text", "plainText", "toolTip", "accessibleName", "accessibleDescription", "buddy",
                      "focusPolicy", "cursor", "palette", "font", "readOnly", "selectAllOnClick", "programIcon",
                      "action"}
ACTION_PROPERTIES = {"text", "shortcut"}
# The properties Qt alone reads, each with the one value the forms may give
# it, the one that matches how the Windows front end draws every control,
# and what Windows does in its place.
QT_ONLY = {
    "autoDefault": ("false", "a push button is never a default button (BS_PUSHBUTTON)"),
    "default": ("false", "no default button: the dialog manager's Enter clicks the focused button alone"),
    "flat": ("true", "a text of several lines is an EDIT without a border"),
    "frameShape": ("QFrame::WinPanel", "the notes' box is sunken (WS_EX_CLIENTEDGE)"),
    "frameShadow": ("QFrame::Sunken", "the notes' box is sunken (WS_EX_CLIENTEDGE)"),
    "verticalScrollBarPolicy": ("Qt::ScrollBarAlwaysOff", "no scroll bar: no WS_VSCROLL"),
    "horizontalScrollBarPolicy": ("Qt::ScrollBarAlwaysOff", "no scroll bar: no WS_HSCROLL"),
    "undoRedoEnabled": ("false", "a read-only text has nothing to undo"),
    "acceptRichText": ("false", "the rich-edit control is given plain text"),
    "textInteractionFlags": ("Qt::TextSelectableByKeyboard|Qt::TextSelectableByMouse",
                             "a read-only EDIT's text is selected by the mouse and the keys"),
    "shortcutContext": ("Qt::WindowShortcut", "the forms' keys work wherever the focus is in the window"),
}
# What a font and a palette may set: the form's family and size, a control's underline; a text colour.
FORM_FONT = {"family", "pointsize"}
CONTROL_FONT = {"underline"}
PALETTE_ROLES = {"WindowText"}

# The kinds that take the focus by Tab unless the form says otherwise (Qt's
# StrongFocus), and the cursors they show where the form names none.
FOCUSED_KINDS = {"Field", "Button", "PlainText", "Notes"}
FOCUS_POLICIES = {"NoFocus", "TabFocus", "ClickFocus", "StrongFocus", "WheelFocus"}
DEFAULT_CURSORS = {"Field": "IBeam"}
CURSORS = {"ArrowCursor": "Arrow", "IBeamCursor": "IBeam", "PointingHandCursor": "PointingHand"}


def fail(path, what):
    raise SystemExit(f"{path}: {what}")


def value_of(element):
    """The text of a property's value: a bool, an enum, a set, a string ..."""
    value = next(iter(element), None)
    return (value.text or "") if value is not None else ""


def check_properties(path, owner, element, known):
    """Fails on a property of `element` neither read here nor Qt's alone with its one value."""
    for found in element.findall("property"):
        name = found.get("name")
        if name in known:
            continue
        if name not in QT_ONLY:
            fail(path, f"{owner}: the property {name}, which the forms' data does not know")
        expected, windows = QT_ONLY[name]
        if value_of(found) != expected:
            fail(path, f"{owner}: {name} is {value_of(found)!r}; the Windows front end draws only {expected!r} "
                       f"({windows})")


def check_font(path, owner, widget, allowed):
    font = widget.find("./property[@name='font']/font")
    for part in font if font is not None else []:
        if part.tag not in allowed:
            fail(path, f"{owner}: the font's {part.tag}, which the forms' data does not know")


def check_palette(path, owner, widget):
    palette = widget.find("./property[@name='palette']/palette")
    if palette is None:
        return
    for group in palette:
        for role in group:
            if role.get("role") not in PALETTE_ROLES:
                fail(path, f"{owner}: the palette's {role.get('role')}, which the forms' data does not know")


def flag(path, owner, element, text=False):
    """A property's bool (or, with `text`, an element's own text) as C++: false
    where it is not given; any value but true or false fails."""
    if element is None:
        return "false"
    value = (element.text or "") if text else value_of(element)
    if value not in ("true", "false"):
        fail(path, f"{owner}: {element.get('name', element.tag)} is {value!r}, not true or false")
    return value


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


def control(path, widget, parent, texts, places, actions):
    name = widget.get("name")
    widget_class = widget.get("class")
    kind = KINDS.get(widget_class)
    if kind is None:
        fail(path, f"{name}: a widget of class {widget_class}, which has no kind")
    check_properties(path, name, widget, CONTROL_PROPERTIES)
    check_font(path, name, widget, CONTROL_FONT)
    check_palette(path, name, widget)
    text = text_of(widget, "text") or text_of(widget, "plainText")
    icon = prop(widget, "programIcon")
    if icon is not None:
        if kind != "Label" or value_of(icon) != "true" or text:
            fail(path, f"{name}: programIcon is for a label without text, which shows the program's icon")
        kind = "Image"
    if name in texts:
        with open(texts[name], encoding="utf-8") as file:
            text = file.read().removesuffix("\n")
    policy = prop(widget, "focusPolicy")
    policy = value_of(policy).split("::")[-1] if policy is not None else None
    if policy is not None and policy not in FOCUS_POLICIES:
        fail(path, f"{name}: the focus policy {policy}, which the forms' data does not know")
    takes_focus = kind in FOCUSED_KINDS if policy is None else policy != "NoFocus"
    tab_stop = kind in FOCUSED_KINDS if policy is None else policy in ("TabFocus", "StrongFocus", "WheelFocus")
    cursor = prop(widget, "cursor")
    if cursor is not None and value_of(cursor) not in CURSORS:
        fail(path, f"{name}: the cursor {value_of(cursor)}, which the forms' data does not know")
    cursor = CURSORS[value_of(cursor)] if cursor is not None else DEFAULT_CURSORS.get(kind, "Arrow")
    action = prop(widget, "action")
    if action is not None:
        if kind != "Link" or action.find("cstring") is None or action.find("cstring").text not in actions:
            fail(path, f"{name}: an action {value_of(action)!r}, which is no action of the form, or not on a link")
        action = f"{actions.index(action.find('cstring').text)}"
    else:
        action = "std::nullopt"
    buddy = prop(widget, "buddy")
    buddy = f"{places[buddy.find('cstring').text]}" if buddy is not None else "std::nullopt"
    underline = flag(path, name, widget.find("./property[@name='font']/font/underline"), text=True)
    read_only = flag(path, name, prop(widget, "readOnly"))
    select_all = flag(path, name, prop(widget, "selectAllOnClick"))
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
        f".buddy = {buddy}",
        f".action = {action}",
        f".cursor = Cursor::{cursor}",
        ".colour = Colour{%d, %d, %d}" % tuple(colour) if colour else ".colour = std::nullopt",
        f".underlined = {underline}",
        f".readOnly = {read_only}",
        f".selectAllOnClick = {select_all}",
        f".takesFocus = {'true' if takes_focus else 'false'}",
        f".tabStop = {'true' if tab_stop else 'false'}",
    ]
    return "    {" + ",\n     ".join(fields) + "},"


def widgets_of(widget, parent=""):
    """The controls on `widget` and their parents' names, in the file's order, each before those on it."""
    found = []
    for child in widget.findall("widget"):
        found.append((child, parent))
        found.extend(widgets_of(child, child.get("name")))
    return found


def form(path, texts):
    root = ElementTree.parse(path).getroot()
    widget = root.find("widget")
    form_class = root.find("class").text
    if widget.get("class") not in FORM_CLASSES:
        fail(path, f"{form_class}: a form of class {widget.get('class')}, which the forms' data does not know")
    check_properties(path, form_class, widget, FORM_PROPERTIES)
    check_font(path, form_class, widget, FORM_FONT)
    widgets = widgets_of(widget)
    # Each control's place in the form's controls, which the generated
    # enumeration names.
    places = {child.get("name"): place for place, (child, _) in enumerate(widgets)}
    names = set(places)
    for buddy in widget.iterfind(".//property[@name='buddy']/cstring"):
        if buddy.text not in names:
            fail(path, f"a buddy {buddy.text!r}, which is no control of the form")
    variable = form_class[0].lower() + form_class[1:]
    _, _, width, height = rect_of(widget)
    left = prop(widget, "Left").find("number").text
    top = prop(widget, "Top").find("number").text
    font = prop(widget, "font").find("font")
    tab_order = [stop.text for stop in root.findall("./tabstops/tabstop")]
    for stop in tab_order:
        if stop not in names:
            fail(path, f"a tab stop {stop!r}, which is no control of the form")
    actions = []
    for action in widget.findall("action"):
        check_properties(path, action.get("name"), action, ACTION_PROPERTIES)
        actions.append("    {%s, %s, %s}," % (literal(action.get("name")), literal(text_of(action, "text")),
                                               literal(text_of(action, "shortcut"))))
    lines = [f"// The controls of {variable}, each by its place in its controls: names the",
             "// compiler checks.",
             f"enum class {form_class}Control : std::size_t {{"]
    lines += [f"    {child.get('name')}," for child, _ in widgets]
    lines += ["};", "", f"namespace {variable}_data {{", "", "inline constexpr Control controls[] = {"]
    action_names = [action.get("name") for action in widget.findall("action")]
    lines += [control(path, child, parent, texts, places, action_names) for child, parent in widgets]
    lines += ["};", "", "inline constexpr std::size_t tabOrder[] = {"]
    lines += [f"    std::size_t({form_class}Control::{name})," for name in tab_order]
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
             "#pragma once", "", '#include "core/forms/form.h"', "", "#include <cstddef>", "", "namespace forms {", ""]
    for path in options.forms:
        lines += form(path, texts)
    lines += ["} // namespace forms", ""]
    with open(options.output, "w", encoding="utf-8") as output:
        output.write("\n".join(lines))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints where a control lies in a form's client area, from the form's .ui
file, so that scripts click where the form puts the control.
usage: form_geometry.py FORM.ui NAME   ->   "X Y WIDTH HEIGHT" (the form's own
name gives its client size with X and Y 0)
"""
import sys
import xml.etree.ElementTree as ElementTree


def geometry(widget):
    rect = widget.find("./property[@name='geometry']/rect")
    return [int(rect.find(field).text) for field in ("x", "y", "width", "height")]


def find(widget, name, left=0, top=0):
    x, y, width, height = geometry(widget)
    if widget.get("name") == name:
        return left + x, top + y, width, height
    for child in widget.findall("widget"):
        found = find(child, name, left + x, top + y)
        if found:
            return found
    return None


def main():
    form = ElementTree.parse(sys.argv[1]).getroot().find("widget")
    found = find(form, sys.argv[2], -geometry(form)[0], -geometry(form)[1])
    if not found:
        sys.exit(f"{sys.argv[2]}: no such control in {sys.argv[1]}")
    print(*found)


if __name__ == "__main__":
    main()

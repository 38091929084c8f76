#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a document's places for the forms' texts and keys from the forms' Qt
Designer files, so that the manual page and the Windows README say what the
windows say: %{text:NAME} is the text of the control or action NAME,
%{key:NAME} the action's shortcut, %{ascii:NAME} the text in Latin letters and
%{ascii=TEXT} TEXT in Latin letters. With --troff, every other character
outside ASCII is written as troff's \\[uXXXX].
usage: form_texts.py INPUT OUTPUT FORM.ui... [--troff]
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ElementTree

from form_layout import text_of

# Russian in Latin letters, as a reader without Cyrillic would spell it.
LATIN = dict(zip("абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
                 ["a", "b", "v", "g", "d", "e", "yo", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p", "r", "s", "t",
                  "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "'", "e", "yu", "ya"]))


def latin(text):
    spelled = []
    for character in text:
        lower = character.lower()
        if lower not in LATIN:
            spelled.append(character)
        elif character == lower:
            spelled.append(LATIN[lower])
        else:
            spelled.append(LATIN[lower].capitalize())
    return "".join(spelled)


def texts_and_keys(paths):
    """Each named widget's and action's text and shortcut, across the forms;
    a name the forms give different texts is refused."""
    found = {}
    for path in paths:
        for element in ElementTree.parse(path).getroot().iter():
            name = element.get("name")
            if element.tag not in ("widget", "action") or not name:
                continue
            entry = {"text": text_of(element, "text"), "key": text_of(element, "shortcut")}
            if found.setdefault(name, entry) != entry:
                sys.exit(f"{path}: {name} differs from another form's")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("forms", nargs="+")
    parser.add_argument("--troff", action="store_true")
    options = parser.parse_args()
    named = texts_and_keys(options.forms)

    def filled(match):
        what, separator, argument = match.group(1), match.group(2), match.group(3)
        if what == "ascii" and separator == "=":
            return latin(argument)
        if argument not in named or not named[argument]["key" if what == "key" else "text"]:
            sys.exit(f"{options.input}: no {what} for {argument} in the forms")
        entry = named[argument]
        return {"text": entry["text"], "key": entry["key"], "ascii": latin(entry["text"])}[what]

    with open(options.input, encoding="utf-8") as source:
        document = re.sub(r"%\{(text|key|ascii)([:=])([^}]*)\}", filled, source.read())
    if options.troff:
        document = "".join(c if ord(c) < 128 else f"\\[u{ord(c):04X}]" for c in document)
    with open(options.output, "w", encoding="utf-8") as output:
        output.write(document)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a document's places for the forms' texts and keys from the forms' Qt
Designer files, so that the manual page and the Windows README say what the
windows say: %{key:NAME} is the shortcut of the action NAME, %{ascii=TEXT}
TEXT in Latin letters. With --troff, every other character
outside ASCII is written as troff's \\[uXXXX], and two more places are
filled: %{strings:text} and %{strings:ascii}, a troff string for each named
control's or action's text (".ds exitButton ..."), in Cyrillic or in Latin
letters; %{keys}, the key table of the README given with --keys, a tagged
paragraph a row, a form's text in it ("Выход") written as its string; the
table must give every shortcut of the forms. With --crlf, the lines end as
Windows' own texts' do, in CR LF.
usage: form_texts.py INPUT OUTPUT FORM.ui... [--troff] [--keys README.md] [--crlf]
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


def key_rows(readme, named):
    """The rows of the README's key table: (keys, what they do). Refused: a
    table that ends before its rows do, a row of other cells or with markup
    the manual page cannot carry, a form's shortcut that has no row."""
    with open(readme, encoding="utf-8") as file:
        lines = [line.rstrip() for line in file.read().splitlines()]
    if "| key | what it does |" not in lines:
        sys.exit(f"{readme}: no key table")
    start = lines.index("| key | what it does |") + 2
    rows = []
    for line in lines[start:]:
        if not line.startswith("|"):
            break
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if (not line.endswith("|") or len(cells) != 2 or not all(cells) or re.search(r"[`*_\[\]<>\\]", line)
                or any(cell[0] in ".'" for cell in cells)):
            sys.exit(f"{readme}: a key table row that the manual page cannot carry: {line}")
        rows.append(cells)
    keys = {key.strip() for row in rows for key in row[0].split(",")}
    missing = sorted(entry["key"] for entry in named.values() if entry["key"] and entry["key"] not in keys)
    if missing:
        sys.exit(f"{readme}: the key table lacks the forms' shortcuts {missing}")
    return rows


def troff_keys(rows, named):
    """The key table as troff's tagged paragraphs; a quoted form text as the
    string of its control."""
    by_text = {entry["text"]: name for name, entry in named.items() if entry["text"]}

    def quoted(match):
        if match.group(1) not in by_text:
            sys.exit(f"the key table quotes \"{match.group(1)}\", which is no text of the forms")
        return f"\\(lq\\*[{by_text[match.group(1)]}]\\(rq"
    paragraphs = []
    for keys, does in rows:
        paragraphs.append(f".TP\n.B {keys}\n" + re.sub(r'"([^"]*)"', quoted, does) + ".\n")
    return "".join(paragraphs)


def troff_strings(named, spell):
    return "".join(f".ds {name} {spell(entry['text'])}\n" for name, entry in sorted(named.items())
                   if entry["text"] and "\n" not in entry["text"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("forms", nargs="+")
    parser.add_argument("--troff", action="store_true")
    parser.add_argument("--keys", metavar="README")
    parser.add_argument("--crlf", action="store_true")
    options = parser.parse_args()
    named = texts_and_keys(options.forms)

    def filled(match):
        what, argument = match.group(1), match.group(2)
        if what == "ascii=":
            return latin(argument)
        if not named.get(argument, {}).get("key"):
            sys.exit(f"{options.input}: no key for {argument} in the forms")
        return named[argument]["key"]

    with open(options.input, encoding="utf-8") as source:
        document = source.read()
    if options.troff:
        document = document.replace("%{strings:text}", troff_strings(named, lambda text: text))
        document = document.replace("%{strings:ascii}", troff_strings(named, latin))
        if options.keys:
            document = document.replace("%{keys}", troff_keys(key_rows(options.keys, named), named))
    document = re.sub(r"%\{(key:|ascii=)([^}]*)\}", filled, document)
    if "%{" in document:
        sys.exit(f"{options.input}: a place left unfilled: {document[document.index('%{'):][:40]}")
    if options.troff:
        document = "".join(c if ord(c) < 128 else f"\\[u{ord(c):04X}]" for c in document)
    with open(options.output, "w", encoding="utf-8", newline="\r\n" if options.crlf else "\n") as output:
        output.write(document)


if __name__ == "__main__":
    main()

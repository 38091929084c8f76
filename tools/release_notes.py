#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the releases of CHANGELOG.md, the one place of what each release
brought, newest first, in the form of the document that carries them:
AppStream's <release> elements (metainfo) or Debian's changelog (debian).
A release's heading is "## VERSION - DATE"; the newest must be the program's
VERSION and DATE. An item is a "- " line and the lines indented under it;
links are written as their text and code marks dropped. Anything else in a
release (other markup, a line that belongs to no item) is refused, so that
no document carries it half read.
usage: release_notes.py CHANGELOG.md VERSION DATE metainfo
       release_notes.py CHANGELOG.md VERSION DATE debian PACKAGE MAINTAINER
"""
import datetime
import email.utils
import html
import re
import sys
import textwrap


def releases(changelog):
    """[(version, date, [item, ...])], newest first."""
    with open(changelog, encoding="utf-8") as file:
        text = file.read()
    found = []
    for match in re.finditer(r"^## (\d+\.\d+\.\d+) - (\d{4}-\d{2}-\d{2})\n(.*?)(?=^## |\Z)", text,
                             re.MULTILINE | re.DOTALL):
        items = []
        for line in match.group(3).splitlines():
            if line.startswith("- "):
                items.append(line[2:])
            elif line.startswith("  ") and items:
                items[-1] += " " + line.strip()
            elif line.strip() and not line.startswith("### "):
                sys.exit(f"{changelog}: release {match.group(1)}: a line of no item: {line}")
        if not items:
            sys.exit(f"{changelog}: release {match.group(1)} lists nothing")
        found.append((match.group(1), match.group(2), [plain(changelog, item) for item in items]))
    return found


def plain(changelog, item):
    text = re.sub(r"\[([^\]]+)\]\([^)]+\)", r"\1", item).replace("`", "")
    if re.search(r"[*_\\<>\[\]]", text):
        sys.exit(f"{changelog}: markup that the packages' documents cannot carry: {item}")
    return " ".join(text.split())


def main():
    form = sys.argv[4] if len(sys.argv) > 4 else None
    if (form, len(sys.argv)) not in (("metainfo", 5), ("debian", 7)):
        sys.exit("usage: " + __doc__.rsplit("usage: ", maxsplit=1)[1].strip())
    changelog, version, date = sys.argv[1:4]
    found = releases(changelog)
    if not found or found[0][:2] != (version, date):
        newest = f"{found[0][0]} of {found[0][1]}" if found else "none"
        sys.exit(f"{changelog}: the newest release is {newest}, the program's facts say {version} of {date}")
    entries = []
    for release, day, items in found:
        if form == "metainfo":
            paragraphs = "\n".join(f"          <p>{html.escape(item, quote=False)}</p>" for item in items)
            entries.append(f'    <release version="{release}" date="{day}">\n      <description>\n{paragraphs}\n'
                           f"      </description>\n    </release>")
        else:
            package, maintainer = sys.argv[5:7]
            noon = datetime.datetime.fromisoformat(f"{day}T12:00:00+00:00")
            changes = "\n".join(textwrap.fill(item, width=76, initial_indent="  * ", subsequent_indent="    ")
                                for item in items)
            entries.append(f"{package} ({release}) unstable; urgency=medium\n\n{changes}\n\n"
                           f" -- {maintainer}  {email.utils.format_datetime(noon)}")
    print(("\n" if form == "metainfo" else "\n\n").join(entries))


if __name__ == "__main__":
    main()

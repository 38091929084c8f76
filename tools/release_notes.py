#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a release's entry of CHANGELOG.md, the one place of what a release
brought, in the form of the document that carries it: AppStream's
(metainfo: a paragraph an item) or Debian's changelog ("  * " an item,
wrapped). The release's heading must be "## VERSION - DATE", with the date
given: a release whose date differs from the program's facts is refused.
usage: release_notes.py CHANGELOG.md VERSION DATE metainfo|debian
"""
import html
import re
import sys
import textwrap


def items(changelog, version, date):
    """The release's items, as plain text (Markdown's code marks dropped)."""
    with open(changelog, encoding="utf-8") as file:
        text = file.read()
    heading = re.search(rf"^## {re.escape(version)} - (\S+)\n(.*?)(?=^## |\Z)", text, re.MULTILINE | re.DOTALL)
    if heading is None:
        sys.exit(f"{changelog}: no entry '## {version} - {date}'")
    if heading.group(1) != date:
        sys.exit(f"{changelog}: release {version} dated {heading.group(1)}, the program's facts say {date}")
    found = re.findall(r"^- (.*(?:\n  .*)*)", heading.group(2), re.MULTILINE)
    if not found:
        sys.exit(f"{changelog}: release {version} lists nothing")
    return [re.sub(r"\s+", " ", item).replace("`", "").strip() for item in found]


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in ("metainfo", "debian"):
        sys.exit(__doc__.rsplit("usage: ", maxsplit=1)[1].strip())
    changelog, version, date, form = sys.argv[1:]
    notes = items(changelog, version, date)
    if form == "metainfo":
        print("\n".join(f"<p>{html.escape(item, quote=False)}</p>" for item in notes))
    else:
        print("\n".join(textwrap.fill(item, width=76, initial_indent="  * ", subsequent_indent="    ")
                        for item in notes))


if __name__ == "__main__":
    main()

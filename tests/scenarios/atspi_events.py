#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader is told over AT-SPI as a notification: "ready"
once listening, then "told TEXT" for each notification object shown (as
Orca speaks it). Run on the session bus of the program under test.
usage: atspi_events.py
"""
import pyatspi
from gi.repository import Atspi, GLib


def shown(event):
    if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        # The name as it is now: a notification shown again has a new one.
        Atspi.Accessible.clear_cache(event.source)
        print("told", event.source.name, flush=True)


def main():
    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()

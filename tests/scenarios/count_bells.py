#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the bells that X clients ring, by recording their Bell requests
(the X server's RECORD extension), in the order the server takes them:
prints "ready" once recording, then "bell" at each bell and "mark" at each
bell of count_bells.py mark. A mark rung after something the program did
shows, once it is printed, every bell the program rang before it.
usage: count_bells.py        records until stopped
       count_bells.py mark   rings the mark
"""
import sys

from Xlib import display
from Xlib.ext import record

BELL = 104  # the core protocol's Bell request
MARK = -7  # the mark's volume, which no program rings with


def record_bells():
    control = display.Display()
    context = control.record_create_context(0, [record.AllClients], [{
        'core_requests': (BELL, BELL), 'core_replies': (0, 0),
        'ext_requests': (0, 0, 0, 0), 'ext_replies': (0, 0, 0, 0),
        'delivered_events': (0, 0), 'device_events': (0, 0), 'errors': (0, 0),
        'client_started': False, 'client_died': False}])

    def recorded(reply):
        if reply.category == record.StartOfData:
            print("ready", flush=True)
        elif reply.category == record.FromClient:
            # Only requests of this one kind are recorded, one or more to a reply;
            # the second byte of a Bell request is its volume, signed.
            data = reply.data
            while data:
                length = int.from_bytes(data[2:4], 'little') * 4 or 4
                if data[0] == BELL:
                    volume = int.from_bytes(data[1:2], 'little', signed=True)
                    print("mark" if volume == MARK else "bell", flush=True)
                data = data[length:]

    control.record_enable_context(context, recorded)


def ring_mark():
    client = display.Display()
    client.bell(MARK)
    client.sync()


if __name__ == "__main__":
    if sys.argv[1:] == ["mark"]:
        ring_mark()
    else:
        record_bells()

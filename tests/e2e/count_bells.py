#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the bells that X clients ring, by recording their Bell requests
(the X server's RECORD extension): prints "ready" once recording, then
"bells N" at each bell. Runs until stopped.
usage: count_bells.py
"""
from Xlib import display
from Xlib.ext import record

BELL = 104  # the core protocol's Bell request


def main():
    control = display.Display()
    context = control.record_create_context(0, [record.AllClients], [{
        'core_requests': (BELL, BELL), 'core_replies': (0, 0),
        'ext_requests': (0, 0, 0, 0), 'ext_replies': (0, 0, 0, 0),
        'delivered_events': (0, 0), 'device_events': (0, 0), 'errors': (0, 0),
        'client_started': False, 'client_died': False}])
    bells = 0

    def recorded(reply):
        nonlocal bells
        if reply.category == record.StartOfData:
            print("ready", flush=True)
        elif reply.category == record.FromClient:
            # Requests only of this one kind are recorded, one or more a reply.
            data = reply.data
            while data:
                length = int.from_bytes(data[2:4], 'little') * 4 or 4
                if data[0] == BELL:
                    bells += 1
                    print(f"bells {bells}", flush=True)
                data = data[length:]

    control.record_enable_context(context, recorded)


if __name__ == "__main__":
    main()

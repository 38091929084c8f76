#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and memory of the program against the toolkit's floor.

For each program, in interleaved runs: the time from process start to its
window being mapped, seen as a MapNotify event on the root window, and the
resident memory once the window is shown. Prints medians and the ratio.
Run inside an X server (bench/run.sh does).
usage: startup.py RUNS NAME=PROGRAM [NAME=PROGRAM ...]  (a PROGRAM may be a
command with its arguments: "wine tolvik.exe")
"""
import shlex
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display

SETTLE_SECONDS = 0.5   # after the map, before reading the resident memory
TIMEOUT_SECONDS = 10


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def measure(connection, program):
    while connection.pending_events():
        connection.next_event()
    start = time.perf_counter()
    process = subprocess.Popen(shlex.split(program), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = start + TIMEOUT_SECONDS
        while True:
            if not connection.pending_events():
                remaining = deadline - time.perf_counter()
                if remaining <= 0 or not select.select([connection.fileno()], [], [], remaining)[0]:
                    raise RuntimeError(f"{program}: no window mapped")
            event = connection.next_event()
            if event.type == X.MapNotify and not event.override:
                mapped = time.perf_counter()
                break
        time.sleep(SETTLE_SECONDS)
        return (mapped - start) * 1000, resident_kib(process.pid) / 1024
    finally:
        process.terminate()
        process.wait()


def main():
    runs = int(sys.argv[1])
    programs = [argument.split("=", 1) for argument in sys.argv[2:]]
    connection = display.Display()
    connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()

    for _, program in programs:  # warm-up: caches, page cache
        measure(connection, program)
    results = {name: ([], []) for name, _ in programs}
    for _ in range(runs):
        for name, program in programs:
            milliseconds, mebibytes = measure(connection, program)
            results[name][0].append(milliseconds)
            results[name][1].append(mebibytes)
    for name, (times, memories) in results.items():
        print(f"{name}_start_ms {statistics.median(times):.1f}")
        print(f"{name}_rss_mib {statistics.median(memories):.1f}")


if __name__ == "__main__":
    main()

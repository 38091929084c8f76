# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the Python test scripts, as tests/support/checks.sh's for
the shell's, with the program's facts (res/program.facts): check records a
result and prints it as QtTest does (record, a result described in other
words); wait_for polls a condition for a generous deadline, so that a busy
machine only makes it slower; finish prints the count and gives the
script's exit status; stop ends a process the script started."""
import os
import subprocess
import time


def program_facts():
    """What the program is, from res/program.facts (NAME=VALUE lines)."""
    facts = {}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "program.facts")
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if "=" in line and not line.startswith("#"):
                name, value = line.rstrip("\n").split("=", 1)
                facts[name] = value.strip("'")
    return facts


FACTS = program_facts()

# How long a wait may take: TOLVIK_WAIT_SECONDS, 60 s by default.
WAIT_SECONDS = float(os.environ.get("TOLVIK_WAIT_SECONDS", "60"))

passes = 0
failures = 0


def record(passed, text):
    """Counts a result and prints TEXT after PASS or FAIL!."""
    global passes, failures
    if passed:
        passes += 1
        print(f"PASS   : {text}", flush=True)
    else:
        failures += 1
        print(f"FAIL!  : {text}", flush=True)


def check(description, expected, actual):
    if expected == actual:
        record(True, description)
    else:
        record(False, f"{description}: expected {expected!r}, got {actual!r}")


def finish():
    """Prints the count; the script's exit status, 0 where nothing failed."""
    print(f"{passes} passed, {failures} failed")
    return 0 if failures == 0 else 1


def wait_for(condition, ignored=()):
    """Polls `condition` every 0.1 s until it gives something true, up to the
    deadline, an exception of the classes IGNORED counting as nothing found;
    returns what it gave, or None."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            found = condition()
        except ignored:
            found = None
        if found or time.monotonic() > deadline:
            return found or None
        time.sleep(0.1)


def stop(process, name):
    """Terminates PROCESS, so that it can stop what it started, and waits for
    it to end; where it does not end in time, kills it and records the
    failure of NAME."""
    if process.poll() is None:
        process.terminate()
    try:
        process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        check(f"{name} ends when told to", True, False)


def accessibility_bus_started(environment=None):
    """Whether the accessibility bus's launcher has its name on the session
    bus of ENVIRONMENT (this process's where None): asked for the bus's
    address before, the launcher would start another bus."""
    return subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                          env=environment, capture_output=True, text=True, check=False).stdout.split() == [
                              "boolean", "true"]

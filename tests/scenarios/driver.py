#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the end-to-end scenarios of a table (scenarios.txt) against the real
program as a user drives it: the Linux program on X11 (or Wayland), or the
Windows program under Wine, in the X server of x_session.sh. Every wait has a
generous deadline (TOLVIK_WAIT_SECONDS, 60 s by default) and its result is
checked; an absence is proven against a later event the program answered.

usage: driver.py TABLE --platform linux|wine --program PATH --forms FOLDER
                 [--display x11|wayland] [--scale S] [--font FILE]
                 [--msaa-dump EXE --event-hook EXE] [--pictures FOLDER]
                 [--only REGEX]
Prints a line for each check (PASS or FAIL!) and the count at the end; exits
1 where a check failed. A failed step ends its scenario.
"""
import argparse
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

# The checks shared with the other test scripts, from the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import accessibility_bus_started  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
WAIT = float(os.environ.get("TOLVIK_WAIT_SECONDS", "60"))
MARKER = "(marker)"


class StepFailed(Exception):
    """A step could not be done: the rest of its scenario is not run."""


class CheckFailed(StepFailed):
    """A step's check failed (and was reported): the rest of its scenario is
    not run."""


# --- The table -----------------------------------------------------------


class Scenario:
    def __init__(self, name, conditions, line):
        self.name = name
        self.conditions = conditions
        self.line = line
        self.steps = []

    # The base settings: a scenario runs with them unless it names others.
    BASE = {"display": "x11", "scale": "1", "screen": "1280x1024", "font": "none"}

    def applies(self, settings):
        """Whether every condition ("KEY=V1,V2", "KEY!=V1,V2", "KEY=*")
        holds, and every setting the scenario does not name has its base
        value."""
        named = {re.split(r"!?=", condition)[0] for condition in self.conditions}
        for key, base in self.BASE.items():
            if key not in named and settings[key] != base:
                return False
        for condition in self.conditions:
            match = re.fullmatch(r"(\w+)(!?=)(.+)", condition)
            if not match:
                raise SystemExit(f"line {self.line}: condition '{condition}' is not KEY=VALUES or KEY!=VALUES")
            key, operator, values = match.groups()
            if key not in settings:
                raise SystemExit(f"line {self.line}: no setting '{key}' (there are {', '.join(settings)})")
            inside = values == "*" or settings[key] in values.split(",")
            if inside != (operator == "="):
                return False
        return True


def read_table(path):
    """Scenarios: "scenario NAME [| when CONDITION...]", then their steps,
    indented, one to a line; "#" starts a comment line."""
    scenarios = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            if line.startswith("scenario "):
                name, _, when = line[len("scenario "):].partition("| when ")
                scenarios.append(Scenario(name.strip(), when.split(), number))
            elif line[0].isspace() and scenarios:
                scenarios[-1].steps.append((number, shlex.split(stripped)))
            else:
                raise SystemExit(f"{path}:{number}: neither a scenario nor an indented step")
    return scenarios


# --- Waiting and running -------------------------------------------------


def wait_for(condition, seconds=None):
    """Polls `condition` every 50 ms until it gives something true; returns
    that, or None after the deadline."""
    deadline = time.monotonic() + (WAIT if seconds is None else seconds)
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def output(*command, check=False):
    """A command's standard output, or "" where it fails."""
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if check and result.returncode != 0:
        raise StepFailed(f"{' '.join(command)}: {result.stderr.strip()}")
    return result.stdout if result.returncode == 0 else ""


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


# --- Windows on the X server ---------------------------------------------


def windows_named(caption):
    return [w for w in output("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption)}$").split()]


def window_name(window):
    return re.sub(r'^[^=]*= "(.*)"\n?$', r"\1", output("xprop", "-id", window, "_NET_WM_NAME"))


def active_window():
    return output("xdotool", "getactivewindow").strip()


def has_focus(window):
    """Whether the X server's keyboard focus is on `window` or a window in it."""
    focus = output("xdotool", "getwindowfocus", "-f").strip()
    while focus and focus != "0":
        if focus == window:
            return True
        match = re.search(r"Parent window id: (0x[0-9a-f]+)", output("xwininfo", "-children", "-id", focus))
        focus = str(int(match.group(1), 16)) if match else ""
    return False


def client_geometry(window):
    """"X Y WIDTH HEIGHT" of the client area on the screen."""
    info = output("xwininfo", "-id", window)
    fields = {}
    for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"), ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                         ("width", r"^\s+Width:\s+(\d+)"), ("height", r"^\s+Height:\s+(\d+)")):
        match = re.search(pattern, info, re.MULTILINE)
        if not match:
            return None
        fields[key] = int(match.group(1))
    return fields["x"], fields["y"], fields["width"], fields["height"]


def frame_extents(window):
    """"LEFT RIGHT TOP BOTTOM" of the window manager's frame, or None."""
    match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", output("xprop", "-id", window, "_NET_FRAME_EXTENTS"))
    return tuple(int(v) for v in match.groups()) if match else None


def screen_size():
    match = re.search(r"dimensions:\s+(\d+)x(\d+)", output("xdpyinfo"))
    return int(match.group(1)), int(match.group(2))


def clipboard():
    return output("xclip", "-o", "-selection", "clipboard")


def set_clipboard(text):
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode("utf-8"), check=True)


# --- The forms, for where to click ---------------------------------------


class Forms:
    """The controls' places from the forms' .ui files: where to click. (The
    expected values of the checks are written in the table.)"""

    FILES = {"main": "main_window.ui", "about": "about_dialog.ui", "reference": "reference_dialog.ui"}

    def __init__(self, folder):
        self.folder = folder

    def rect(self, window_alias, control):
        """X Y WIDTH HEIGHT of CONTROL in the client area of the window's form."""
        form = ElementTree.parse(os.path.join(self.folder, self.FILES[window_alias])).getroot().find("widget")
        found = self._find(form, control, 0, 0, own_place=False)
        if not found:
            raise SystemExit(f"no control '{control}' in {self.FILES[window_alias]}")
        return found

    def centre(self, window_alias, control):
        x, y, width, height = self.rect(window_alias, control)
        return x + width / 2, y + height / 2

    def _find(self, widget, name, left, top, own_place=True):
        rect = widget.find("./property[@name='geometry']/rect")
        x, y, width, height = (int(rect.find(f).text) for f in ("x", "y", "width", "height"))
        if not own_place:  # the form's own place is the screen's, not its client area's
            x, y = 0, 0
        if widget.get("name") == name:
            return left + x, top + y, width, height
        for child in widget.findall("widget"):
            found = self._find(child, name, left + x, top + y)
            if found:
                return found
        return None


# --- The bells -----------------------------------------------------------


class Bells:
    """The bells X clients ring, recorded by count_bells.py from the start."""

    def __init__(self):
        self.log = tempfile.NamedTemporaryFile("w+", prefix="bells-", delete=False)
        self.process = subprocess.Popen([os.path.join(HERE, "count_bells.py")], stdout=self.log)
        if not wait_for(lambda: "ready" in self._lines()):
            raise SystemExit("count_bells.py did not start recording")
        self.marks = 0

    def _lines(self):
        with open(self.log.name, encoding="utf-8") as log:
            return log.read().split()

    def since_last(self):
        """The bells since the last call, up to a mark rung now: once the mark
        is recorded, every bell rung before it is."""
        self.marks += 1
        subprocess.run([os.path.join(HERE, "count_bells.py"), "mark"], check=True)
        if not wait_for(lambda: self._lines().count("mark") >= self.marks):
            raise StepFailed("the bells' mark was not recorded")
        rung, seen = 0, 0
        for line in self._lines():
            if line == "mark":
                seen += 1
                if seen == self.marks:
                    return rung
                rung = 0
            elif line == "bell":
                rung += 1
        return rung

    def stop(self):
        self.process.kill()
        self.process.wait()
        os.unlink(self.log.name)


# --- The programs --------------------------------------------------------


class Program:
    """The program under test, started and stopped; its windows on X11."""

    def __init__(self, options):
        self.options = options
        self.process = None
        self.main = None

    def command(self, arguments):
        raise NotImplementedError

    def environment(self, theme):
        return dict(os.environ)

    def start(self, arguments, theme="light"):
        self.stop()
        self.before_start(theme)
        self.process = subprocess.Popen(self.command(arguments), env=self.environment(theme),
                                        stdin=subprocess.DEVNULL)
        self.main = wait_for(lambda: self._main_window())
        if not self.main:
            raise StepFailed("the main window did not appear")

    def before_start(self, theme):
        pass

    def _main_window(self):
        found = windows_named("Квармель")
        return found[0] if found else None

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process = None
        self.main = None

    def wait_exit(self):
        try:
            return self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return "(still running)"

    def run(self, arguments, environment_changes):
        """Runs the program with ARGUMENTS to its end, without a window:
        (exit code, standard output, standard error)."""
        environment = self.environment("light")
        for change in environment_changes:
            name, _, value = change.partition("=")
            if value == "" and change.endswith("="):
                environment.pop(name, None)
            else:
                environment[name] = value
        # Into files, not pipes: a Wine server the program starts keeps its
        # standard streams open after it has ended.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as error:
            code = subprocess.run(self.command(arguments), env=environment, stdout=out, stderr=error,
                                  timeout=WAIT, stdin=subprocess.DEVNULL, check=False).returncode
            streams = []
            for stream in (out, error):
                stream.seek(0)
                streams.append(stream.read().decode("utf-8", "replace").replace("\r\n", "\n"))
        return code, *streams


class LinuxProgram(Program):
    def command(self, arguments):
        return [self.options.program, *arguments]

    def environment(self, theme):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=self.options.scale,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_QPA_PLATFORMTHEME", None)
        if theme == "dark":
            environment.update(QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark")
        elif theme == "high-contrast":
            environment.update(QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="HighContrastInverse")
        return environment


class WaylandProgram(LinuxProgram):
    """The Linux program on a headless Weston: what it tells the compositor,
    read from the protocol's log (WAYLAND_DEBUG)."""

    SOCKET = "wayland-tolvik-test"

    def __init__(self, options):
        super().__init__(options)
        self.runtime = tempfile.mkdtemp(prefix="wayland-")
        os.chmod(self.runtime, 0o700)
        self.log = os.path.join(self.runtime, "protocol.log")
        self.compositor = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.SOCKET}", "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        if not wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.SOCKET))):
            raise SystemExit("weston did not start")

    def environment(self, theme):
        return dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.SOCKET,
                    QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1", QT_SCALE_FACTOR=self.options.scale)

    def start(self, arguments, theme="light"):
        self.stop()
        with open(self.log, "w", encoding="utf-8") as log:
            self.process = subprocess.Popen(self.command(arguments), env=self.environment(theme),
                                            stdin=subprocess.DEVNULL, stderr=log)
        # The toplevel announced, and its first frame drawn and committed.
        self.main = wait_for(lambda: self.request("set_app_id") is not None and "wl_surface" in self._log()
                             and re.search(r"wl_surface@\d+\.attach", self._log()) and "wayland")
        if not self.main:
            raise StepFailed("the main window was not announced and drawn")

    def _log(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def request(self, name):
        """The arguments of the main window's first request NAME."""
        match = re.search(rf"xdg_toplevel@\d+\.{name}\((.*)\)", self._log())
        return match.group(1) if match else None

    def close(self):
        self.stop()
        self.compositor.kill()
        self.compositor.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


# Windows' system colours for a theme: (name, "R G B") as the registry holds them.
WINDOWS_THEMES = {
    "light": {},
    "dark": {"ButtonFace": "32 32 32", "Window": "24 24 24", "WindowText": "230 230 230",
             "ButtonText": "230 230 230", "HotTrackingColor": "120 170 255", "GrayText": "150 150 150"},
    "high-contrast": {"ButtonFace": "0 0 0", "Window": "0 0 0", "WindowText": "255 255 255",
                      "ButtonText": "255 255 255", "HotTrackingColor": "255 255 0", "GrayText": "0 255 0"},
}


class WineProgram(Program):
    def __init__(self, options):
        super().__init__(options)
        self.theme = None

    def command(self, arguments):
        return ["wine", self.options.program, *arguments]

    def environment(self, theme):
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORM", None)
        return environment

    def before_start(self, theme):
        if theme == self.theme:
            return
        # The system's colours, as Windows' settings write them; read by the
        # next program Wine starts, Wine's server being stopped first.
        stop_wine()
        key = r"HKCU\Control Panel\Colors"
        subprocess.run(["wine", "reg", "delete", key, "/f"], capture_output=True, check=False)
        for name, value in WINDOWS_THEMES[theme].items():
            subprocess.run(["wine", "reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f"],
                           capture_output=True, check=True)
        subprocess.run(["wineserver", "--wait"], check=False)
        self.theme = theme

    def stop(self):
        super().stop()


def stop_wine():
    subprocess.run(["wineserver", "-k"], capture_output=True, check=False)
    subprocess.run(["wineserver", "--wait"], capture_output=True, check=False)


def set_wine_dpi(dpi):
    stop_wine()
    subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(dpi), "/f"], capture_output=True, check=True)
    subprocess.run(["wineserver", "--wait"], check=False)


FONTS_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts"
# The machine's software keys as the 64-bit program reads them: where Wine's
# 32-bit loader is installed, `wine reg` runs as 32-bit and writes the 32-bit
# view (Wow6432Node) by default.
REGISTRY_VIEW = "/reg:64"
FONT_NAME = "MS Sans Serif 8,10,12,14,18,24"


def add_wine_font(path):
    """A font installed as Windows installs its own: the file in the Fonts
    folder, its name in the registry."""
    stop_wine()
    shutil.copy(path, os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "Fonts"))
    subprocess.run(["wine", "reg", "add", FONTS_KEY, "/v", FONT_NAME, "/t", "REG_SZ", "/d",
                    os.path.basename(path), "/f", REGISTRY_VIEW], capture_output=True, check=True)
    subprocess.run(["wineserver", "--wait"], check=False)


def remove_wine_font(path):
    stop_wine()
    installed = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "Fonts", os.path.basename(path))
    if os.path.exists(installed):
        os.unlink(installed)
    subprocess.run(["wine", "reg", "delete", FONTS_KEY, "/v", FONT_NAME, "/f", REGISTRY_VIEW], capture_output=True,
                   check=False)
    subprocess.run(["wineserver", "--wait"], check=False)


# --- What a screen reader reads ------------------------------------------

# The roles a step names, by the platform's own: AT-SPI's role names, MSAA's
# role numbers.
ATSPI_ROLES = {"edit": {"text", "entry"}, "button": {"push button"}, "link": {"link"}, "label": {"label"},
               "text": {"text", "paragraph", "document text"}, "window": {"frame", "dialog", "window"},
               "dialog": {"dialog"}}
MSAA_ROLES = {"edit": {42}, "button": {43}, "link": {30}, "label": {41}, "text": {42, 41, 15},
              "window": {9, 10, 18}, "dialog": {18}}


class LinuxReader:
    """The program over AT-SPI, as Orca reads it (its accessibility bus and
    the listener of announcements started once)."""

    def __init__(self):
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Its name on the session bus first: a client that asked for the
        # address before would have the session bus start another launcher.
        if not wait_for(accessibility_bus_started):
            raise SystemExit("the accessibility bus did not start")
        self.events = tempfile.NamedTemporaryFile("w+", prefix="announced-", delete=False)
        self.listener = subprocess.Popen([sys.executable, os.path.join(HERE, "atspi_events.py")],
                                         stdout=self.events)
        if not wait_for(lambda: "ready" in self.announcements(raw=True)):
            raise SystemExit("atspi_events.py did not start listening")

    def objects(self, caption):
        """Every object of the window CAPTION: (role, name, value,
        description, shortcut), the shortcut as the forms write it
        ("Shift+F1") from its first action's key binding."""
        import pyatspi  # pylint: disable=import-outside-toplevel
        found = []
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is None or window.name != caption:
                    continue
                self._walk(window, found)
        return found

    def _walk(self, node, found):
        try:
            value = ""
            if node.getRoleName() in ("text", "entry", "paragraph"):
                value = node.queryText().getText(0, -1)
            found.append((node.getRoleName(), node.name, value, node.description, self._shortcut(node)))
            for child in node:
                if child is not None:
                    self._walk(child, found)
        except Exception:  # pylint: disable=broad-except
            pass  # an object gone while it was read

    @staticmethod
    def _shortcut(node):
        """The key of a key binding as GTK writes it ("mnemonic;sequence;
        shortcut", "<Shift>F1" in its last part that is not empty), as the
        forms write it: "Shift+F1"."""
        try:
            action = node.queryAction()
            binding = action.getKeyBinding(0) if action.nActions > 0 else ""
        except NotImplementedError:
            return ""
        key = next((part for part in reversed(binding.split(";")) if part), "")
        names = {"Shift": "Shift", "Control": "Ctrl", "Primary": "Ctrl", "Alt": "Alt"}
        modifiers = re.findall(r"<(\w+)>", key)
        return "+".join([names.get(m, m) for m in modifiers] + [re.sub(r"<\w+>", "", key)]) if key else ""

    @staticmethod
    def matches(role, wanted):
        return role in ATSPI_ROLES[wanted]

    def announcements(self, raw=False):
        with open(self.events.name, encoding="utf-8") as events:
            lines = events.read().splitlines()
        return lines if raw else [line[len("told "):] for line in lines if line.startswith("told ")]

    def stop(self):
        self.listener.kill()
        self.listener.wait()
        # Terminated, not killed: the launcher then stops the bus it started.
        self.bus.terminate()
        try:
            self.bus.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.bus.kill()
            self.bus.wait()
        os.unlink(self.events.name)


class WineReader:
    """The program as a Windows screen reader reads it: an MSAA client and a
    WinEvent hook of the tests' own, run under Wine; the hook, started before
    the program, hears the program's first events."""

    def __init__(self, dump, hook, program):
        self.dump = dump
        self.hook_program = hook
        self.program = os.path.basename(program)
        self.events = tempfile.NamedTemporaryFile("w+", prefix="announced-", delete=False)
        self.hook = None
        self.ensure()

    def ensure(self):
        """The hook running: Wine's server, stopped to change a setting, ends
        it with every Windows program."""
        if self.hook is not None and self.hook.poll() is None:
            return
        self.events.truncate(0)
        self.events.seek(0)
        self.hook = subprocess.Popen(["wine", self.hook_program, self.program], stdout=self.events,
                                     stderr=subprocess.DEVNULL)
        if not wait_for(lambda: "ready" in self._lines()):
            raise SystemExit("the WinEvent hook did not start")

    def objects(self, caption):
        """Every object of the window CAPTION: ((role, class), name, value,
        description, shortcut)."""
        text = output("wine", self.dump, caption)
        found = []
        for line in text.replace("\r", "").splitlines():
            fields = line.split("\t")
            if len(fields) == 6 and fields[0].lstrip("-").isdigit():
                role, name, value, window_class, description, shortcut = fields
                found.append(((int(role), window_class), name, value.replace("\\n", "\n"),
                              description.replace("\\n", "\n"), shortcut))
        return found

    @staticmethod
    def matches(role, wanted):
        number, window_class = role
        # Wine's proxy for a button gives the client role, where Windows'
        # gives the push button's: a button is known by its class there.
        return number in MSAA_ROLES[wanted] or (wanted == "button" and number == 10 and window_class == "Button")

    def _lines(self):
        with open(self.events.name, encoding="utf-8", errors="replace") as events:
            return events.read().replace("\r", "").splitlines()

    def told(self, kind):
        """The events of KIND (focus, live) heard so far, each as
        read: {"role", "name", "value", "selected", "dialog", "dialog text"},
        or {"unread": WHY}."""
        told = []
        for line in self._lines():
            fields = line.split("\t")
            if fields[0] != kind:
                continue
            if len(fields) == 2:
                told.append({"unread": fields[1]})
            elif len(fields) == 8:
                role, name, value, window_class, selected, dialog, dialog_text = (
                    field.replace("\\n", "\n") for field in fields[1:])
                told.append({"role": (int(role), window_class), "name": name, "value": value, "selected": selected,
                             "dialog": dialog, "dialog text": dialog_text})
        return told

    def announcements(self):
        """The texts told, as a screen reader speaks them: the object's name,
        then its value without its leading blanks (a line the hook could not
        read is kept as it came)."""
        return [f"{event['name']} {event['value'].lstrip(' ')}" if "name" in event else event["unread"]
                for event in self.told("live")]

    def focus_events(self):
        """The focus events a screen reader speaks: those whose object it
        could read (Wine's message box tells of a focus as it goes, on an
        object gone)."""
        return [event for event in self.told("focus") if "unread" not in event]

    def boxes(self):
        """The failure boxes told: each time the focus enters a dialog
        captioned with the title (a message box), its focus events there."""
        entered, inside = [], False
        for event in self.focus_events():
            if event["dialog"] == "Квармель" and not inside:
                entered.append(event)
            inside = event["dialog"] == "Квармель"
        return entered

    def stop(self):
        self.hook.kill()
        self.hook.wait()
        os.unlink(self.events.name)


# --- The steps -----------------------------------------------------------


class Run:
    def __init__(self, options):
        self.options = options
        self.scale = float(options.scale)
        self.forms = Forms(options.forms)
        if options.platform == "wine":
            self.program = WineProgram(options)
        elif options.display == "wayland":
            self.program = WaylandProgram(options)
        else:
            self.program = LinuxProgram(options)
        self.windows = {}
        self.passes = 0
        self.failures = 0
        self.bells = None
        self.reader = None
        self.marked_announcements = 0
        self.marked_focus = 0
        self.marked_boxes = 0
        self.command_result = None
        self.pictures = tempfile.mkdtemp(prefix="pictures-")
        # Keys a scenario holds down: let go at its end, whatever ends it.
        self.held = set()
        self.font_installed = False

    # Reporting.

    def check(self, description, expected, actual):
        if expected == actual:
            self.passes += 1
            print(f"PASS   : {description}", flush=True)
            return
        self.failures += 1
        print(f"FAIL!  : {description}: expected {expected!r}, got {actual!r}", flush=True)
        raise CheckFailed(description)

    def settings(self):
        return {"platform": self.options.platform, "display": self.options.display, "scale": self.options.scale,
                "screen": "x".join(map(str, screen_size())) if self.options.display == "x11" else "none",
                "font": os.path.basename(self.options.font) if self.options.font else "none"}

    # Helpers.

    def window(self, alias):
        if alias == "main":
            if not self.program.main:
                raise StepFailed("no main window: the program was not started")
            return self.program.main
        if alias not in self.windows:
            raise StepFailed(f"no window '{alias}' has opened")
        return self.windows[alias]

    def scaled(self, value):
        return round(value * self.scale)

    def click(self, target):
        if not self.program.running():
            raise StepFailed("the program has ended")
        alias, _, control = target.rpartition(":")
        alias = alias or "main"
        x, y = self.forms.centre(alias, control)
        # Away first: xdotool's --sync waits for the pointer to move, and it
        # may be where the last scenario's window had the same control.
        xdotool("mousemove", "0", "0")
        xdotool("mousemove", "--sync", "--window", self.window(alias), str(int(x * self.scale)),
                str(int(y * self.scale)), "click", "1")

    def copy_from(self, keys=None, click=None):
        """The text copied by KEYS from the focused control, or by a click on
        CLICK, once the program has put it on the clipboard instead of a
        marker put there first. The program copies only after it has handled
        every key and click before."""
        set_clipboard(MARKER)
        if click:
            self.click(click)
        else:
            xdotool("key", *keys)
        copied = wait_for(lambda: (lambda text: text if text != MARKER else None)(clipboard()))
        if copied is None:
            raise StepFailed(f"nothing copied in {WAIT:.0f} s")
        return copied

    def other_window(self, caption):
        def found():
            others = [w for w in windows_named(caption) if w != self.program.main]
            return others[0] if others else None
        return found

    # The steps, by name: step_<verb>(self, *arguments).

    def step_start(self, *arguments):
        theme = self.options.theme
        program_arguments = []
        for argument in arguments:
            if argument.startswith("theme="):
                theme = argument[len("theme="):]
            else:
                program_arguments.append(argument)
        self.windows = {}
        self.program.start(program_arguments, theme)
        self.check("the main window appears", True, bool(self.program.main))

    def step_start_minimised(self):
        self.windows = {}
        self.program.stop()
        if self.options.platform == "wine":
            command = ["wine", "start", "/min", "/unix", self.options.program]
        else:
            raise StepFailed("a minimised start is Windows' (a shortcut's show command)")
        self.program.process = subprocess.Popen(command, env=self.program.environment("light"))
        main = wait_for(lambda: output("xdotool", "search", "--name", "^Квармель$").split()[:1])
        if not main:
            raise StepFailed("the main window was not made")
        self.program.main = main[0]
        iconic = wait_for(lambda: "Iconic" in output("xprop", "-id", self.program.main, "WM_STATE"))
        self.check("the window minimised", True, bool(iconic))
        stop_wine()

    def step_stop(self):
        self.program.stop()
        if self.options.platform == "wine":
            stop_wine()

    def step_active(self, alias):
        """The window active, as the window manager has it, and with the
        keyboard's focus, as the X server has it: keys typed next reach it."""
        window = self.window(alias)
        self.check(f"'{alias}' active", window,
                   wait_for(lambda: active_window() == window and has_focus(window) and window) or active_window())

    def step_caption(self, alias, caption):
        if self.options.display == "wayland":
            self.check(f"'{alias}' titled", f'"{caption}"', self.program.request("set_title"))
            return
        self.check(f"'{alias}' captioned", caption, window_name(self.window(alias)))

    def step_app_id(self, alias, app_id):
        self.window(alias)
        self.check(f"'{alias}': its app id, the desktop entry's", f'"{app_id}"', self.program.request("set_app_id"))

    def step_opens(self, alias, caption):
        found = wait_for(self.other_window(caption))
        self.check(f"a window '{caption}' opens", True, bool(found))
        self.windows[alias] = found

    def step_closes(self, alias):
        window = self.window(alias)
        gone = wait_for(lambda: window not in output("xdotool", "search", "--onlyvisible", "--name", ".*").split())
        self.check(f"'{alias}' closes", True, bool(gone))
        del self.windows[alias]

    def step_stays(self, alias):
        window = self.window(alias)
        visible = window in output("xdotool", "search", "--onlyvisible", "--name", ".*").split()
        self.check(f"'{alias}' stays open", True, visible)

    def step_close(self, alias):
        subprocess.run(["wmctrl", "-i", "-c", self.window(alias)], check=True)

    def step_click(self, target):
        self.click(target)

    def step_click_copies(self, target, expected):
        self.check(f"a click on {target} copies {expected!r}", expected,
                   self.copy_from(click=target).replace("\r\n", "\n"))

    def step_type(self, text):
        xdotool("type", "--delay", "100", text)

    def step_key(self, *keys):
        xdotool("key", "--delay", "50", *keys)

    def step_keydown(self, key):
        xdotool("keydown", key)
        self.held.add(key)

    def step_keyup(self, key):
        xdotool("keyup", key)
        self.held.discard(key)

    def step_result(self, expected):
        self.click("chargeTimeEdit")
        self.check(f"the result field reads {expected!r}", expected, self.copy_from(["ctrl+a", "ctrl+c"]))

    def step_field(self, control, expected):
        self.click(control)
        self.check(f"'{control}' reads {expected!r}", expected, self.copy_from(["ctrl+a", "ctrl+c"]))

    def step_copies(self, expected):
        expected = expected.replace("\\n", "\n")
        copied = self.copy_from(["ctrl+a", "ctrl+c"]).replace("\r\n", "\n")
        self.check(f"the focused control's text begins {expected!r}", expected, copied[:len(expected)])

    def step_clipboard(self, text, repeated=""):
        text = text.replace("\\n", "\n")
        if repeated:
            character, _, count = repeated.partition("x")
            text += character * int(count)
        set_clipboard(text)

    def step_bells(self, expected):
        if self.bells is None:
            raise StepFailed("bells are counted from the run's start (a step 'bells' first)")
        self.check(f"{expected} bell(s) since the last count", int(expected), self.bells.since_last())

    def step_box(self, text):
        """The failure box: captioned with the title, reading TEXT (copied by
        Ctrl+C, which message boxes answer with their caption, text and
        buttons between lines of dashes)."""
        box = wait_for(self.other_window("Квармель"))
        self.check("a failure box captioned 'Квармель' opens", True, bool(box))
        self.windows["box"] = box
        copied = self.copy_from(["ctrl+c"]).replace("\r\n", "\n")
        parts = [part.strip() for part in re.split(r"^-{5,}$", copied, flags=re.MULTILINE)]
        parts = [part for part in parts if part]
        self.check("the failure box's caption, text and button", ["Квармель", text, "OK"], parts[:3])

    def step_running(self):
        self.check("the program runs", True, self.program.running())

    def step_exits(self, code):
        self.check(f"the program ends with exit code {code}", int(code), self.program.wait_exit())
        self.program.process = None
        self.program.main = None

    def step_client_size(self, alias, width, height):
        if self.options.display == "wayland":
            # Sizes in the compositor's logical pixels: the form's own.
            self.check(f"'{alias}': its minimum size the form's", f"{width}, {height}",
                       self.program.request("set_min_size"))
            return
        expected_width, expected_height = self.scaled(int(width)), self.scaled(int(height))
        geometry = client_geometry(self.window(alias))
        actual = geometry[2:] if geometry else None
        close = actual is not None and abs(actual[0] - expected_width) <= 1 and abs(actual[1] - expected_height) <= 1
        self.check(f"'{alias}' client area {expected_width}x{expected_height}, a pixel either way",
                   True, close or actual)

    def step_fixed_size(self, alias):
        window = self.window(alias)
        if self.options.display == "wayland":
            self.check(f"'{alias}': its maximum size its minimum", self.program.request("set_min_size"),
                       self.program.request("set_max_size"))
            return
        allowed = output("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
        self.check(f"'{alias}': no maximise action", False, "MAXIMIZE" in allowed)
        hints = output("xprop", "-id", window, "WM_NORMAL_HINTS")
        minimum = re.search(r"minimum size: (\d+) by (\d+)", hints)
        maximum = re.search(r"maximum size: (\d+) by (\d+)", hints)
        self.check(f"'{alias}': its minimum and maximum size the same", True,
                   bool(minimum and maximum and minimum.groups() == maximum.groups()))

    def step_minimise_action(self, alias):
        allowed = output("xprop", "-id", self.window(alias), "_NET_WM_ALLOWED_ACTIONS")
        self.check(f"'{alias}': a minimise action", True, "MINIMIZE" in allowed)

    def frame(self, alias):
        """The window's frame on the screen: LEFT TOP WIDTH HEIGHT. Under
        Wine, the window manager's border below the client area is not part
        of the frame Wine tells the program of: the frame without it, then."""
        window = self.window(alias)
        extents = wait_for(lambda: frame_extents(window))
        if extents is None:
            raise StepFailed(f"'{alias}' has no frame from the window manager")
        x, y, width, height = client_geometry(window)
        left, right, top, bottom = extents
        if self.options.platform == "wine":
            return x - left, y - top, width + left + right, height + top
        return x - left, y - top, width + left + right, height + top + bottom

    def step_on_screen(self, alias, left=None, top=None):
        """The window on the screen, where it fits; at the form's place (LEFT,
        TOP at the run's scale) or the nearest that fits."""
        screen_width, screen_height = screen_size()

        def fits(frame):
            x, y, width, height = frame
            along = lambda start, length, size: (start >= 0 and start + length <= size) or (start == 0 and
                                                                                          length > size)
            return along(x, width, screen_width) and along(y, height, screen_height)

        frame = wait_for(lambda: (lambda f: f if fits(f) else None)(self.frame(alias))) or self.frame(alias)
        self.check(f"'{alias}' {frame[2]}x{frame[3]} at {frame[0]},{frame[1]} on the {screen_width}x{screen_height} screen", True, fits(frame))
        if left is not None:
            def fitted(start, length, size):
                if length >= size:
                    return 0
                return min(start, size - length)
            expected = (fitted(self.scaled(int(left)), frame[2], screen_width),
                        fitted(self.scaled(int(top)), frame[3], screen_height))
            self.check(f"'{alias}' at its form's place or the nearest that fits", expected, frame[:2])

    def step_link_colour(self, alias, control, expected_colour=None):
        """The link's contrast with its background in a screenshot, at least
        4.5:1 (WCAG 2), and its colour where one is given."""
        x, y, width, height = self.forms_rect(alias, control)
        window = self.window(alias)
        shot = os.path.join(self.pictures, "link.png")

        def measured():
            subprocess.run(["import", "-silent", "-window", window, shot], check=True)
            result = output(os.path.join(HERE, "link_contrast.py"), shot, str(x), str(y), str(width),
                            str(height)).split()
            return result if result and result[0] != "1.00" else None
        result = wait_for(measured)
        self.check(f"'{control}' drawn", True, bool(result))
        ratio, _background, colour = result
        self.check(f"'{control}' readable ({ratio}:1, {colour})", True, float(ratio) >= 4.5)
        if expected_colour:
            self.check(f"'{control}' in {expected_colour}", expected_colour, colour)

    def forms_rect(self, alias, control):
        return tuple(self.scaled(v) for v in self.forms.rect(alias, control))

    def step_picture(self, alias, name, frame=None):
        """A screenshot of the window once drawn (the same pixels twice in a
        row), with its window manager's frame where asked; kept for
        same_picture, and copied to --pictures where given."""
        window = self.window(alias)
        xdotool("mousemove", "0", "0")
        path = os.path.join(self.pictures, f"{name}.png")
        options = ["-frame"] if frame == "frame" else []
        last = None
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            time.sleep(0.1)
            current = subprocess.run(["import", "-silent", "-window", window, *options, "ppm:-"],
                                     capture_output=True, check=True).stdout
            if current == last:
                break
            last = current
        subprocess.run(["convert", "ppm:-", "-define", "png:exclude-chunks=date,time", path], input=last,
                       check=True)
        if self.options.pictures:
            shutil.copy(path, self.options.pictures)

    def step_same_picture(self, alias, name):
        self.step_picture(alias, name + "-again")
        difference = subprocess.run(["compare", "-metric", "AE", os.path.join(self.pictures, f"{name}.png"),
                                     os.path.join(self.pictures, f"{name}-again.png"), "null:"],
                                    capture_output=True, text=True, check=False).stderr.strip()
        self.check(f"'{alias}' the same picture as '{name}' (pixels that differ)", "0", difference)

    def step_font(self, state):
        if not self.options.font:
            raise StepFailed("no --font for this run")
        if state == "off":
            remove_wine_font(self.options.font)
        else:
            add_wine_font(self.options.font)

    def read_object(self, alias, role, name, wanted, description):
        """Whether a screen reader reads an object of ROLE named NAME in the
        window, for which WANTED (of its value, description and shortcut)
        holds: waited for, and what is read shown where it does not."""
        caption = window_name(self.window(alias))

        def found():
            for object_role, object_name, *rest in self.reader.objects(caption):
                if self.reader.matches(object_role, role) and object_name == name and wanted(*rest):
                    return True
            return None
        seen = wait_for(found)
        if not seen:
            print(f"    what is read of '{caption}':", *self.reader.objects(caption), sep="\n        ")
        self.check(f"'{alias}' read as {role} {name!r}{description}", True, bool(seen))

    def step_reads(self, alias, role, name, value=None):
        """What a screen reader reads of the window: an object of ROLE named
        NAME (with VALUE where given, "\\n" a line break)."""
        value = value.replace("\\n", "\n") if value is not None else None
        self.read_object(alias, role, name, lambda read, *_: value is None or read == value,
                         f" holding {value!r}" if value is not None else "")

    def step_description(self, alias, role, name, text):
        """The object of ROLE named NAME in the window described by TEXT
        ("\\n" a line break), as a screen reader reads a dialog's message."""
        text = text.replace("\\n", "\n")
        self.read_object(alias, role, name, lambda _value, description, _shortcut: description == text,
                         f" described as {text!r}")

    def step_shortcut(self, alias, role, name, key):
        """The object of ROLE named NAME in the window has the keyboard
        shortcut KEY, as the forms write it ("Shift+F1")."""
        self.read_object(alias, role, name, lambda _value, _description, shortcut: shortcut == key,
                         f" with the shortcut {key!r}")

    def told_since(self, events, marked, count, what):
        """Waits until EVENTS (a reader's list, polled) has COUNT events
        more than MARKED, checks that it has exactly that many, and returns
        the list."""
        wanted = marked + int(count)
        # In a tuple: a list of none told is false, and would be waited on.
        found = wait_for(lambda: (lambda e: (e,) if len(e) >= wanted else None)(events()))
        told = found[0] if found else events()
        self.check(f"{count} {what} since the last count", int(count), len(told) - marked)
        return told

    def step_focus_announced(self, count, role=None, name=None, value=None, selected=None):
        """COUNT focus events told to a screen reader since the last count
        (or the scenario's start: the hook hears a program's first), waited
        for; an extra one would show in the next count. Where ROLE is given,
        the last one is read as a screen reader speaks it: ROLE, NAME, VALUE
        and the part of it SELECTED ("" none; "\\n" a line break)."""
        if not isinstance(self.reader, WineReader):
            raise StepFailed("focus events are heard under Wine")
        told = self.told_since(self.reader.focus_events, self.marked_focus, count, "focus event(s)")
        self.marked_focus = len(told)
        if role is None:
            return
        last = told[-1] if told else {}
        self.check("the focus told of a(n) " + role, True,
                   bool(last) and self.reader.matches(last["role"], role) or last.get("role"))
        self.check("its name", name, last.get("name"))
        if value is not None:
            self.check("its value", value.replace("\\n", "\n"), last.get("value"))
        if selected is not None:
            self.check("its text selected", selected.replace("\\n", "\n"), last.get("selected"))

    def step_focus_in_dialog(self, name, text, begins=None):
        """The last focus event told lies in a dialog named NAME, described
        by TEXT ("\\n" a line break), or by a text that begins with it where
        "begins" follows: what a screen reader speaks as the focus enters it.
        Waited for, as the hook hears the focus after it has come."""
        if not isinstance(self.reader, WineReader):
            raise StepFailed("focus events are heard under Wine")
        text = text.replace("\\n", "\n")

        def last():
            told = self.reader.focus_events()
            if not told:
                return None
            dialog, described = told[-1]["dialog"], told[-1]["dialog text"]
            return dialog, described[:len(text)] if begins == "begins" else described
        wait_for(lambda: last() == (name, text))
        self.check("the focus in the dialog, as described", (name, text), last())

    def step_boxes(self, count):
        """COUNT failure boxes told to a screen reader since the last count
        (the focus entering each), waited for: once a later focus event has
        been read, every box shown before it has been read too."""
        if not isinstance(self.reader, WineReader):
            raise StepFailed("the boxes are counted by their focus events, heard under Wine")
        told = self.told_since(self.reader.boxes, self.marked_boxes, count, "failure box(es) told")
        self.marked_boxes = len(told)

    def step_announced(self, count, text=None):
        """COUNT announcements since the last count (waited for), none more:
        an extra one would have come within the program's delay of the last,
        before the next typing's announcement, which a later step waits for."""
        told = self.told_since(self.reader.announcements, self.marked_announcements, count, "announcement(s)")
        if text is not None:
            self.check(f"the announcement {text!r}", text, told[-1] if told else None)
        self.marked_announcements = len(told)

    def step_run(self, *arguments):
        changes = [a[len("env:"):] for a in arguments if a.startswith("env:")]
        self.command_result = self.program.run([a for a in arguments if not a.startswith("env:")], changes)

    def step_run_on_screen(self, screen, *arguments):
        """Runs the program to its end in an X server of its own with a
        screen of SCREEN (WIDTHxHEIGHTxDEPTH)."""
        result = subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {screen}", "env", "-u", "QT_QPA_PLATFORM",
                                 self.options.program, *arguments], capture_output=True, timeout=WAIT,
                                stdin=subprocess.DEVNULL, check=False)
        self.command_result = (result.returncode, result.stdout.decode("utf-8", "replace"),
                               result.stderr.decode("utf-8", "replace"))

    def step_opens_on_screen(self, screen, *arguments):
        """Whether the program maps its main window in an X server of its own
        with a screen of SCREEN; with -display first, the display is named by
        that option, not by DISPLAY."""
        script = """
            program=$1; shift
            if [ "${1:-}" = -display ]; then
                shift
                env -u DISPLAY "$program" -display "$DISPLAY" "$@" &
            else
                "$program" "$@" &
            fi
            pid=$!
            timeout "$TOLVIK_WAIT" xdotool search --sync --onlyvisible --name '^Квармель$' >/dev/null
            code=$?
            kill "$pid" 2>/dev/null
            exit "$code"
        """
        result = subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {screen}", "env", "-u", "QT_QPA_PLATFORM",
                                 f"TOLVIK_WAIT={WAIT:.0f}", "bash", "-c", script, "_", self.options.program,
                                 *arguments], capture_output=True, timeout=2 * WAIT, stdin=subprocess.DEVNULL,
                                check=False)
        self.check(f"the window opens on a {screen} screen with {' '.join(arguments) or 'no option'}", 0,
                   result.returncode)

    def step_exit_code(self, code):
        self.check("exit code", int(code), self.command_result[0])

    def _stream(self, which):
        return self.command_result[1 if which == "stdout" else 2]

    def step_line(self, which, number, text):
        lines = self._stream(which).splitlines()
        index = int(number) - 1
        self.check(f"{which} line {number}", text, lines[index] if index < len(lines) else None)

    def step_lines(self, which, count):
        self.check(f"{which}: {count} line(s)", int(count), len(self._stream(which).splitlines()))

    def step_has(self, which, text):
        self.check(f"{which} holds {text!r}", True, text in self._stream(which))

    def step_lacks(self, which, text):
        self.check(f"{which} does not hold {text!r}", False, text in self._stream(which))

    # Running the table.

    def run(self, scenarios):
        settings = self.settings()
        print("settings:", " ".join(f"{k}={v}" for k, v in settings.items()), flush=True)
        if self.options.font:
            add_wine_font(self.options.font)
        if self.options.platform == "wine":
            # The system's colours set before the screen reader's hook starts:
            # setting them stops every Windows program.
            self.program.before_start("light")
        if self.options.display == "x11":
            self.bells = Bells()
        if self.options.platform == "linux" and self.options.display == "x11":
            self.reader = LinuxReader()
        elif self.options.msaa_dump:
            self.reader = WineReader(self.options.msaa_dump, self.options.event_hook, self.options.program)
        try:
            for scenario in scenarios:
                if not scenario.applies(settings) or (self.options.only and
                                                      not re.search(self.options.only, scenario.name)):
                    continue
                self.run_scenario(scenario)
        finally:
            self.program.stop()
            if isinstance(self.program, WaylandProgram):
                self.program.close()
            if self.bells:
                self.bells.stop()
            if self.reader:
                self.reader.stop()
            if self.options.font:
                remove_wine_font(self.options.font)
            shutil.rmtree(self.pictures, ignore_errors=True)
        if self.passes + self.failures == 0:
            self.failures += 1
            print("FAIL!  : no scenario of the table runs with these settings", flush=True)
        print(f"{self.passes} passed, {self.failures} failed", flush=True)
        return 0 if self.failures == 0 else 1

    def run_scenario(self, scenario):
        print(f"--- {scenario.name}", flush=True)
        started = time.monotonic()
        if isinstance(self.reader, WineReader):
            self.reader.ensure()
        self.marked_announcements = len(self.reader.announcements()) if self.reader else 0
        if isinstance(self.reader, WineReader):
            self.marked_focus = len(self.reader.focus_events())
            self.marked_boxes = len(self.reader.boxes())
        if self.bells:
            self.bells.since_last()
        for number, (verb, *arguments) in scenario.steps:
            step = getattr(self, "step_" + verb.replace("-", "_"), None)
            if step is None:
                raise SystemExit(f"line {number}: no step '{verb}'")
            if verb in ("reads", "description", "shortcut", "announced") and self.reader is None:
                print(f"SKIP   : line {number}: {verb}: no screen reader's view on this run", flush=True)
                continue
            try:
                step(*arguments)
            except CheckFailed:
                print(f"         (line {number}; the scenario ends here)", flush=True)
                break
            except (StepFailed, subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
                self.failures += 1
                print(f"FAIL!  : line {number}: {verb}: {error}; the scenario ends here", flush=True)
                break
        for key in self.held:
            xdotool("keyup", key)
        self.held.clear()
        self.program.stop()
        if isinstance(self.program, WineProgram):
            # Back to the light theme now, not at the next start: that would
            # stop the screen reader's hook started meanwhile.
            self.program.before_start("light")
        print(f"    ({time.monotonic() - started:.1f} s)", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("table")
    parser.add_argument("--platform", choices=("linux", "wine"), required=True)
    parser.add_argument("--display", choices=("x11", "wayland"), default="x11")
    parser.add_argument("--program", required=True)
    parser.add_argument("--forms", required=True)
    parser.add_argument("--scale", default="1")
    parser.add_argument("--font")
    parser.add_argument("--msaa-dump")
    parser.add_argument("--event-hook")
    parser.add_argument("--pictures")
    parser.add_argument("--only")
    parser.add_argument("--theme", default="light", choices=tuple(WINDOWS_THEMES),
                        help="the theme of every start that names none")
    options = parser.parse_args()
    if options.platform == "wine" and options.scale != "1":
        set_wine_dpi(round(96 * float(options.scale)))
    try:
        return Run(options).run(read_table(options.table))
    finally:
        if options.platform == "wine":
            set_wine_dpi(96)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())

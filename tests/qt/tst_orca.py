#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca itself, Debian's screen reader, against the real program, as a blind
user hears it: what Orca says at start, for its "speak the title" key, on
Tab into each field and out of it, once a current is typed, at the failure
box, and as each dialog opens and is read. Orca runs with its default
settings; its speech goes through speech-dispatcher to an output module of
the tests' own that writes each text it would say into a file
(speech_module/sd_to_file), and no sound is made. With LANG=C.UTF-8 Orca's
own words are English and the program's Russian.

Orca, speech-dispatcher, dconf and the accessibility bus get a D-Bus
session and home, configuration, data, cache and run-time folders of this
test's own, made in its temporary folder and removed at the end: the tests'
home stays empty, and nothing is started but by this test or on its bus.
Every step waits on what Orca has said, for a generous time
(TOLVIK_WAIT_SECONDS); what must not be said is proven absent by what Orca
says at the next step, and after the last by its "Screen reader off.".
Run inside x_session.sh.
usage: tst_orca.py PATH/TO/tolvik
"""
import ctypes
import os
import select
import signal
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# The checks shared with the other test scripts, imported from the source
# tree without writing a byte-code cache into it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import checks  # noqa: E402
from checks import WAIT_SECONDS, accessibility_bus_started, check, record, stop, wait_for  # noqa: E402


class Cut(str):
    """An utterance that Orca may stop before it is spoken: it stops all
    speech as a key is pressed or a window is activated, and a text still
    queued then is never said."""

    def __repr__(self):
        return f"Cut({str.__repr__(self)})"


class Echo(Cut):
    """Orca's echo of a key the test pressed: Orca says it as the key goes
    down, so it comes before or among what Orca says of the program's answer
    to the key, in whichever order the two arrive; it may be stopped as any
    utterance may."""

    def __repr__(self):
        return f"Echo({str.__repr__(self)})"


def heard(expected, said):
    """Whether SAID is EXPECTED: the echoes anywhere or not at all, the rest
    in order, where an utterance that may be cut is missing or not."""
    remaining = list(said)
    for echo in (u for u in expected if isinstance(u, Echo)):
        if echo in remaining:
            remaining.remove(echo)
    for utterance in (u for u in expected if not isinstance(u, Echo)):
        if remaining and remaining[0] == utterance:
            remaining.pop(0)
        elif not isinstance(utterance, Cut):
            return False
    return not remaining


class Session:
    """The folders, the D-Bus session and the services of the test, and
    what Orca has said."""

    def __init__(self, root):
        self.root = root
        self.processes = []
        self.environment = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.environment.pop("LANGUAGE", None)
        for variable, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                                 ("XDG_CACHE_HOME", "cache"), ("XDG_STATE_HOME", "state"),
                                 ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(root, folder)
            os.mkdir(path, 0o700)
            self.environment[variable] = path
        self.speech = os.path.join(root, "speech.txt")
        open(self.speech, "w", encoding="utf-8").close()
        self.environment["TOLVIK_SPEECH_FILE"] = self.speech
        self.heard_so_far = 0
        self.logs = []

    def start(self, name, command, stdout=None, **variables):
        """Starts COMMAND in the test's environment with VARIABLES added;
        what it writes goes to a log of its own (print_logs)."""
        log = open(os.path.join(self.root, f"{name}.log"), "w", encoding="utf-8")
        self.logs.append((name, log))
        process = subprocess.Popen(command, env=dict(self.environment, **variables), stdin=subprocess.DEVNULL,
                                   stdout=stdout or log, stderr=log, text=True)
        self.processes.append((name, process))
        return process

    def print_logs(self):
        """The last lines each process started wrote."""
        for name, log in self.logs:
            with open(log.name, encoding="utf-8", errors="replace") as written:
                print(f"{name} wrote:", *written.read().splitlines()[-20:], sep="\n    ", flush=True)

    def start_bus(self):
        """A D-Bus session of the test's own; the services it starts get
        the test's folders."""
        bus = self.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                        f"--address=unix:dir={self.environment['XDG_RUNTIME_DIR']}"],
                         stdout=subprocess.PIPE)
        readable, _, _ = select.select([bus.stdout], [], [], WAIT_SECONDS)
        address = bus.stdout.readline().strip() if readable else ""
        check("the test's D-Bus session starts", True, address.startswith("unix:"))
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        return bool(address)

    def start_accessibility_bus(self):
        """The accessibility bus's launcher, waited for until it has its name
        on the session bus: asked before, the bus would start another."""
        self.start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        owned = wait_for(lambda: accessibility_bus_started(self.environment))
        check("the accessibility bus starts", True, bool(owned))
        return bool(owned)

    def start_speech(self):
        """speech-dispatcher with Debian's settings, its one output module
        the tests' own, at a socket of the test's, which Orca is given."""
        socket = os.path.join(self.environment["XDG_RUNTIME_DIR"], "speechd.sock")
        self.start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                        "--module-dir", os.path.join(HERE, "speech_module"),
                                        "--communication-method", "unix_socket", "--socket-path", socket])
        self.environment["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        started = wait_for(lambda: os.path.exists(socket))
        check("speech-dispatcher starts", True, bool(started))
        return bool(started)

    def said(self):
        with open(self.speech, encoding="utf-8") as lines:
            return lines.read().splitlines()

    def since_last(self, expected):
        """What Orca has said since the last call, once it has said the
        last of EXPECTED that cannot be cut (at once where there is none)."""
        last = next((u for u in reversed(expected) if not isinstance(u, Cut)), None)
        if last is not None:
            wait_for(lambda: last in self.said()[self.heard_so_far:])
        said = self.said()[self.heard_so_far:]
        self.heard_so_far += len(said)
        return said

    def stop(self):
        """Stops everything started, the last first: each is terminated, so
        that it stops what it started, and killed where it does not end.
        Then waits for the services the buses started, which end with their
        bus (this process is their subreaper), so that none writes into the
        folders as they are removed."""
        for name, process in reversed(self.processes):
            stop(process, name)
        left = wait_for(no_children_left)
        if not left:
            for child in children():
                os.kill(child, signal.SIGKILL)
            check("the services the buses started end with them", [], children())
        for _, log in self.logs:
            log.close()


def children():
    """The processes this one is the parent of."""
    with open(f"/proc/self/task/{os.getpid()}/children", encoding="ascii") as listed:
        return [int(pid) for pid in listed.read().split()]


def no_children_left():
    """Reaps the children that have ended; whether none is left."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return True
        if pid == 0:
            return False


# Orca as Debian's launcher (/usr/bin/orca) starts it, with its default
# settings, but for the launcher's refusal to start while any other Orca of
# the user runs, in whatever session: this one has a session of its own.
ORCA = ("/usr/bin/python3", "-c", "import sys; from orca import orca; settings = orca.getSettingsManager(); "
        "settings.activate(); sys.path.insert(0, settings.getPrefsDir()); sys.exit(orca.main())")


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "100", text], check=True)


# What Orca says of the window of the reference notes as it opens: its name,
# its role and its description, the notes, as speech-dispatcher gives them
# to a synthesiser (its symbols' names for the punctuation).
REFERENCE_NOTES = (
    "Дополнительная информация dialog Зарядные устройства для никель dash кадмиевых left paren(NiCd right paren) "
    "аккумуляторов и для никель dash металл dash гидридных left paren(NiMH right paren) в принципе ничем не "
    "различаются. Старым зарядным устройством, рассчитанным на NiCd, можно заряжать и современные NiMH "
    "аккумуляторы, только время заряда будет соответственно больше. А вот заряжать NiCd аккумуляторы в "
    "современном зарядном устройстве для NiMH нужно осторожно colon: большой ток заряда таких устройств может "
    "быстро их испортить, ведь большинство моделей NiCd не рассчитано на заряд быстрее, чем за 3 dash 4 часа. "
    "Время заряда равно отношению ёмкости аккумулятора left paren(А star ч right paren) к току заряда left "
    "paren(А right paren), умноженному на повышающий коэффициент, который выбирают в пределах от 1,2 до 1,6 "
    "colon: чем меньше ток заряда по сравнению с ёмкостью, тем больше коэффициент. Такой способ расчёта годится "
    "для времени заряда от 4 до 20 часов. Если заряд длится меньше 4 часов, зарядное устройство должно само "
    "отключать аккумуляторы при достижении полного заряда. Если же заряд длится больше 20 часов, точно "
    "отмерять его окончание нет смысла colon: перезаряд малым током аккумулятору не вредит, и он может "
    "оставаться в зарядном устройстве до 6 dash 7 суток. Ток заряда указан на корпусе зарядного устройства "
    "или в его инструкции. Заряд допускается ненадолго прерывать, но тогда общее время заряда должно быть не "
    "меньше расчётного."
)

# What Orca says of the fields (their labels, roles and hints), of the main
# window, and of the About dialog's lines.
CAPACITY = "Ёмкость left paren(mA star ч right paren) colon: text."
CAPACITY_HINT = "Ёмкость батареи в mA star ч left paren(например 170, 1000, 2300... right paren)"
CURRENT = "Ток заряда left paren(mA right paren) colon: text."
CURRENT_HINT = "Ток заряда в mA left paren(например 100, 250... right paren)"
MAIN_WINDOW = "Квармель frame."
BACK_IN_THE_CURRENT = (MAIN_WINDOW, CURRENT, "0.", CURRENT_HINT)
ABOUT_TEXT = "Программа для расчёта продолжительности заряда аккумуляторов. Авторы colon: команда Tolvik 2026 г."

# The steps: what is done (keys, typing), and every utterance Orca then says,
# in order.
STEPS = (
    ("the title asked for (Insert+KP_Enter)", lambda: key("Insert+KP_Enter"), ("Квармель",)),
    ("Tab into the capacity", lambda: key("Tab"), (Echo("tab"), CAPACITY, "1000 selected.", CAPACITY_HINT)),
    ("Tab into the current: nothing said of the capacity's selection", lambda: key("Tab"),
     (Echo("tab"), CURRENT, "100 selected.", CURRENT_HINT)),
    ("250 typed as the current: the result once the typing pauses", lambda: type_text("250"),
     (Echo("2"), Cut("Selection deleted."), Echo("5"), Echo("0"),
      "notification Время заряда left paren(ч right paren) colon: 4 .96.")),
    ("Shift+Tab back into the capacity", lambda: key("shift+Tab"),
     (Echo("left shift"), CAPACITY, "1000 selected.", CAPACITY_HINT)),
    ("Tab into the current again", lambda: key("Tab"), (Echo("tab"), CURRENT, "250 selected.", CURRENT_HINT)),
    ("0 typed as the current: the failure box", lambda: type_text("0"),
     (Echo("0"), Cut("Selection deleted."), "alert Квармель.", "Floating point division by zero.",
      "OK push button.")),
    ("the box closed by Enter", lambda: key("Return"), (Echo("return"), *BACK_IN_THE_CURRENT)),
    ("the About dialog opened by Shift+F1: its text, then its address", lambda: key("shift+F1"),
     (Echo("left shift"), Echo("F1"), f"О программе dot dot dot dialog {ABOUT_TEXT}",
      "http colon slash slash tolvik dot example dot org slash doc slash tolvik slash", "OK push button.")),
    ("its title asked for", lambda: key("Insert+KP_Enter"), ("О программе...",)),
    ("Tab into the About text: all of it", lambda: key("Tab"), (Echo("tab"), f"{ABOUT_TEXT} label.")),
    ("Tab to its OK", lambda: key("Tab"), (Echo("tab"), "OK push button.")),
    ("the About dialog closed by Enter", lambda: key("Return"), (Echo("return"), *BACK_IN_THE_CURRENT)),
    ("the reference notes opened by F1", lambda: key("F1"), (Echo("F1"), REFERENCE_NOTES, "OK push button.")),
    ("the notes closed by Enter", lambda: key("Return"), (Echo("return"), *BACK_IN_THE_CURRENT)),
)


def main():
    program = sys.argv[1]
    # The services the buses start (dconf, the registry) become this
    # process's children when their parent ends, to be waited for.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    session = Session(tempfile.mkdtemp(prefix="orca-"))
    try:
        if session.start_bus() and session.start_accessibility_bus() and session.start_speech():
            run_steps(session, program)
    finally:
        try:
            session.stop()
            if checks.failures:
                print("Orca said, in all:", *session.said(), sep="\n    ", flush=True)
                session.print_logs()
        finally:
            shutil.rmtree(session.root, ignore_errors=True)
    return checks.finish()


def hears(description, expected, said):
    if heard(expected, said):
        record(True, f"{description}: Orca says {said!r}")
    else:
        record(False, f"{description}: expected Orca to say {list(expected)!r}, it said {said!r}")


def run_steps(session, program):
    orca = session.start("orca", ORCA)
    hears("Orca starts", ("Screen reader on.",), session.since_last(("Screen reader on.",)))
    tolvik = session.start("tolvik", [program], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    expected = (MAIN_WINDOW, "Выход push button.")
    hears("the program started: its window and the focus", expected, session.since_last(expected))
    for description, action, expected in STEPS:
        action()
        hears(description, expected, session.since_last(expected))
    check("the program still runs", None, tolvik.poll())
    # Orca's last words, said after everything before.
    orca.terminate()
    expected = ("Screen reader off.",)
    hears("Orca stopped: nothing more said before it", expected, session.since_last(expected))


if __name__ == "__main__":
    sys.exit(main())

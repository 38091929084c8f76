#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the documents (README.md, CONTRIBUTING.md, CHANGELOG.md, docs/)
match the repository, so that a claim that stops being true fails a test:

- every link to a file of the repository resolves, and every anchor to a
  heading (GitHub's form: lower case, punctuation dropped, blanks as "-");
- every command in code names what exists: a preset of CMakePresets.json of
  its kind, a script or file of the repository, a ctest label that selects
  tests of that preset's build (each word of a -L pattern a label of that
  build, not a part of one), a ctest -R pattern that selects tests (and,
  where it is a test's name, alone or between ^ and $, that test alone), a
  build target, a mode of ./setup.sh (its `case "$mode"` line), and for a
  repository script (setup.sh, tools/*, bench/*, tests/**/*.py|sh) or the
  program (tolvik: core/program/command_line.cpp) only options --NAME its
  text holds (--help too where a Python script uses argparse); an option
  alone in code (`--check`) is one of the script last named in its
  paragraph or list item;
- every ctest command but those of a Troubleshooting section builds first:
  earlier in its && chain, `cmake --build --preset P` (or `cmake --build
  DIR`, or `cmake --workflow --preset P`) for the same build folder, so that
  a quick check never runs the tests of an old build;
- every path in code exists: in the repository, or under the build folder the
  path names (build/, build-windows/), where that folder is given; another
  build-NAME/ folder is the binaryDir of a configure preset. A path is a
  placeholder, not checked, where one of its parts does not exist and is a
  placeholder word (capitals and "_", an extension after: FOLDER, NAME.h,
  OLD.exe);
- every name in code that is a test's (as ctest lists the builds' tests), or
  that looks like one (tst_..., scenarios_..., a pattern with "*"), is a test
  of a build; every identifier alone in code with an "_" (`wine_prefix`,
  `TOLVIK_WINE_FONTS`) is a test, a fixture or a target of a build, or
  occurs in the repository outside the documents and this check;
- every word that looks like an abbreviated commit (7 to 40 lower-case hex
  digits, a letter and a digit among them; any such digits after "commit" or
  "at") is a commit of the repository;
- every double-quoted Cyrillic text is a text of the forms (core/forms/*.ui),
  the title (TOLVIK_TITLE, res/program.facts), a string literal of the
  program's code (core/, qt/, win32/; %1 and the like stand for anything) or
  of the installer (cmake/cpack/NSIS.template.in), a part of the reference
  notes (res/reference.txt), or an announcement of a result: the result
  field's label, a blank and a number (forms::announcement);
- the README's key table: each key of a row a form action's shortcut
  (core/forms/*.ui), the row then saying exactly what the action opens, or
  one of the keys the program handles itself; every form shortcut and every
  such key in a row;
- a document that gives the charge-time rule (its "0.06") writes it as
  res/program.facts does (TOLVIK_RULE), and the README gives it; a
  package's version and the program's addresses (its host's, and its
  e-mail) are those of res/program.facts;
- docs/testing.md's label table lists every label of the builds' tests, each
  once, and a build's cell is empty exactly where that build has no test of
  the label;
- every measured figure (ms, s, min, KiB, MiB, us) of docs/performance.md is
  in a section that names the commit it was measured at ("at commit 0123abc"
  or "at 0123abc"); no other document gives a figure in ms, KiB or MiB;
- the documents take no more than 40 KB together.
A build folder that is missing, or configured without what a document names
(its tests, its benchmarks), is a problem, with what to configure.
Prints each problem; exits 1 where there is one.
usage: check_docs.py SOURCE_DIR LINUX_BUILD_DIR WINDOWS_BUILD_DIR
"""
import fnmatch
import json
import os
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

BUDGET = 40 * 1024
problems = []

# The keys the program handles itself, beyond the forms' shortcuts, as the
# README's key table writes them: the focus chain, Enter on release, the arrow
# keys' focus (core/forms/focus.h).
OWN_KEYS = ("Tab", "Shift+Tab", "Enter", "arrow keys")
# What each form action opens, as the key table must say it.
ACTION_ROWS = {"aboutAction": "the About dialog", "referenceAction": "the reference notes"}
# The units of a measured figure; those that only docs/performance.md may give.
FIGURE_UNITS = r"(?:ms|s|min|KiB|MiB|us)"
MEASURE_UNITS = r"(?:ms|KiB|MiB)"
PLACEHOLDER = re.compile(r"[A-Z][A-Z_]*(?:\.[A-Za-z0-9]+)*")
HEX_WORD = re.compile(r"(?<![\w-])[0-9a-f]{7,40}(?![\w-])")
CYRILLIC_QUOTE = re.compile(r'"([^"\n]*[\u0400-\u04ff][^"\n]*)"')
IDENTIFIER = re.compile(r"[A-Za-z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+")


def problem(document, text, line=None):
    problems.append(f"{document}:{line}: {text}" if line else f"{document}: {text}")


def documents(root):
    names = ["README.md", "CONTRIBUTING.md", "CHANGELOG.md"]
    names += sorted(os.path.join("docs", name) for name in os.listdir(os.path.join(root, "docs"))
                    if name.endswith(".md"))
    return names


def slug(heading):
    """A heading's anchor, as GitHub makes it."""
    text = re.sub(r"[`*_]", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as file:
        return {slug(match.group(1)) for match in re.finditer(r"^#+ (.*)$", file.read(), re.MULTILINE)}


def tests_of(build):
    """The names and labels of a build's tests and its fixtures, as ctest lists them."""
    if not build or not os.path.isfile(os.path.join(build, "CTestTestfile.cmake")):
        return None, set()
    listed = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                            check=False)
    if listed.returncode != 0:
        problem("(builds)", f"ctest lists no tests of {build}: {listed.stderr.strip()}")
        return None, set()
    listing = listed.stdout
    tests = {}
    fixtures = set()
    for test in json.loads(listing)["tests"]:
        labels = []
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels = prop["value"]
            elif prop["name"].startswith("FIXTURES_"):
                fixtures.update(prop["value"] if isinstance(prop["value"], list) else [prop["value"]])
        tests[test["name"]] = labels
    return (tests or None), fixtures


class Item:
    """A piece of code of a document: a fenced block's line or an inline span."""

    def __init__(self, code, line, section, block, fenced):
        self.code, self.line, self.section, self.block, self.fenced = code, line, section, block, fenced


def parse(text):
    """The document's code items, each with its line, section (heading) and block (paragraph, list item, row)."""
    items = []
    section = ""
    block = 0
    fence = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("```"):
            fence = not fence
            block += 1
            continue
        if fence:
            code = re.sub(r"\s+#.*$", "", line)
            if code.strip():
                items.append(Item(code, number, section, block, True))
            continue
        heading = re.match(r"#+ (.*)$", line)
        if heading:
            section = heading.group(1)
        if not line.strip() or heading or re.match(r"\s*(?:[-*] |\d+\. |\|)", line):
            block += 1
        for span in re.findall(r"`([^`\n]+)`", line):
            items.append(Item(span, number, section, block, False))
    return items


def unquoted_literals(source):
    """The string literals of a C++ source, its comments left out."""
    literals = []
    for match in re.finditer(r'//[^\n]*|/\*.*?\*/|(?:u8|[LuU])?"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'',
                             source, re.DOTALL):
        if match.group(1) is not None:
            literals.append(match.group(1))
    return literals


def text_pattern(literal):
    """A literal as a pattern: its escapes read, its places (%1, $(^Name), @VAR@, ${VAR}) standing for anything."""
    literal = literal.replace("\\n", "\n").replace('\\"', '"').replace("\\t", "\t")
    parts = re.split(r"(%\d+|\$\([^)]*\)|\$\{[^}]*\}|@\w+@)", literal)
    return "".join(".+" if index % 2 else re.escape(part) for index, part in enumerate(parts))


class Checker:
    def __init__(self, root, linux_build, windows_build):
        self.root = root
        self.builds = {"linux": linux_build, "windows": windows_build}
        self.tests = {}
        self.fixtures = set()
        with open(os.path.join(root, "CMakePresets.json"), encoding="utf-8") as file:
            presets = json.load(file)
        self.presets = {kind: {preset["name"]: preset.get("configurePreset", preset["name"])
                               for preset in presets.get(f"{kind}Presets", [])}
                        for kind in ("configure", "build", "test", "package", "workflow")}
        self.binary_dirs = {}  # a configure preset's name -> its folder, relative to the source tree
        configure = {preset["name"]: preset for preset in presets.get("configurePresets", [])}
        for name, preset in configure.items():
            while "binaryDir" not in preset and preset.get("inherits"):
                parent = preset["inherits"]
                preset = configure[parent[0] if isinstance(parent, list) else parent]
            if "binaryDir" in preset:
                self.binary_dirs[name] = os.path.normpath(preset["binaryDir"].replace("${sourceDir}/", ""))
        self.workflows = {preset["name"]: [step["name"] for step in preset.get("steps", [])
                                           if step["type"] == "configure"]
                          for preset in presets.get("workflowPresets", [])}
        for kind, build in self.builds.items():
            self.tests[kind], fixtures = tests_of(build)
            self.fixtures |= fixtures
            if self.tests[kind] is None:
                preset = "windows" if kind == "windows" else "default"
                problem("(builds)", f"no {kind} build configured with its tests in {build}: its tests cannot be "
                        f"checked; configure it: cmake --preset {preset} -DBUILD_TESTING=ON "
                        f"-DTOLVIK_WINE_FONTS=FOLDER (./setup.sh test does so)")
        self.options_of_folder = self.subdirectory_options()
        self.modes = self.setup_modes()
        self.targets = {}
        self.named = {}

    # What the repository says of itself.

    def subdirectory_options(self):
        """The option that makes a build folder's subfolder: if(TOLVIK_BENCH) add_subdirectory(bench)."""
        with open(os.path.join(self.root, "CMakeLists.txt"), encoding="utf-8") as file:
            text = file.read()
        return {folder: option for option, folder in
                re.findall(r"^if\((\w+)\)\s*\n\s*add_subdirectory\(([\w/]+)\)", text, re.MULTILINE)}

    def setup_modes(self):
        """The modes setup.sh takes: its `case "$mode" in` line's next."""
        with open(os.path.join(self.root, "setup.sh"), encoding="utf-8") as file:
            match = re.search(r'^case "\$mode" in\n([^)\n]*)\)', file.read(), re.MULTILINE)
        if not match:
            problem("setup.sh", 'no `case "$mode" in` line followed by the modes: the modes cannot be checked')
            return set()
        return {mode.strip() for mode in match.group(1).split("|")}

    def git(self, *arguments):
        return subprocess.run(["git", "-C", self.root, *arguments], capture_output=True, text=True, check=False)

    def commit_exists(self, commit):
        return self.git("cat-file", "-e", f"{commit}^{{commit}}").returncode == 0

    def in_repository(self, name):
        """Whether a name occurs, as a word, in a file of the repository but the documents and this check."""
        return self.git("grep", "--untracked", "-q", "-w", "-F", name, "--", ".", ":!*.md",
                        ":!tests/docs/").returncode == 0

    def target_exists(self, build, target):
        if build not in self.targets:
            self.targets[build] = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True,
                                                 text=True, check=False).stdout
        return re.search(rf"^{re.escape(target)}:", self.targets[build], re.MULTILINE) is not None

    def all_tests(self):
        names = {}
        for tests in self.tests.values():
            names.update(tests or {})
        return names

    def missing(self):
        """What a problem of a name owes to a build that is not there."""
        kinds = [kind for kind, tests in self.tests.items() if tests is None]
        return f" (the {' and '.join(kinds)} build not configured with its tests)" if kinds else ""

    def build_of_preset(self, preset):
        """The build whose tests a preset names: the 32-bit Windows build's are among the 64-bit one's."""
        return "windows" if preset.startswith("windows") else "linux"

    def is_script(self, path):
        if not os.path.isfile(os.path.join(self.root, path)):
            return False
        return (path == "setup.sh" or path.startswith(("tools/", "bench/"))
                or (path.startswith("tests/") and path.endswith((".py", ".sh"))))

    def script_text(self, word):
        """The text that must hold a command's options: a repository script's, or the program's command line."""
        path = word.removeprefix("./")
        if path == "tolvik":
            path = os.path.join("core", "program", "command_line.cpp")
        elif not self.is_script(path):
            return None, None
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as file:
            return path, file.read()

    # The checks.

    def check_links(self, document, text):
        folder = os.path.dirname(os.path.join(self.root, document))
        for number, line in enumerate(text.splitlines(), 1):
            for target in re.findall(r"\]\(([^)\s]+)\)", line):
                if re.match(r"[a-z]+:", target):
                    continue  # another site's: not checked without a network
                path, _, anchor = target.partition("#")
                file = os.path.normpath(os.path.join(folder, path)) if path else os.path.join(self.root, document)
                if not os.path.exists(file):
                    problem(document, f"link to '{target}': no such file", number)
                elif anchor and file.endswith(".md") and anchor not in anchors(file):
                    problem(document, f"link to '{target}': no such heading", number)

    def check_path(self, document, path, line):
        path = path.rstrip(",.:;")
        if re.match(r"(~|/|[A-Z]:|%)", path):
            return  # outside the repository: a system's or a user's
        parts = [part for part in path.split("/") if part]
        if not parts:
            return
        base = self.root
        if parts[0] == "build" or parts[0].startswith("build-"):
            folder = parts.pop(0)
            if folder not in self.binary_dirs.values():
                problem(document, f"'{path}': {folder}/ is the folder of no configure preset "
                        f"({', '.join(sorted(self.binary_dirs.values()))})", line)
                return
            kind = {"build": "linux", "build-windows": "windows"}.get(folder)
            if kind is None:
                return  # a build folder this check is not given
            base = self.builds[kind]
            if not base or not os.path.isdir(base):
                return  # reported once, with what to configure
        where = base
        for index, part in enumerate(parts):
            candidate = os.path.join(where, part)
            if os.path.exists(candidate):
                where = candidate
                continue
            if PLACEHOLDER.fullmatch(part):
                return  # a placeholder: FOLDER/NAME.h
            option = self.options_of_folder.get(part) if index == 0 else None
            if base != self.root and option:
                problem(document, f"'{path}': not in {base}: configure it with -D{option}=ON (./setup.sh test "
                        f"does) and build it", line)
            elif base != self.root and index == len(parts) - 1:
                return  # a file the build makes when asked (a package): its folder exists
            elif base != self.root:
                problem(document, f"'{path}': no such file or folder in the build", line)
            else:
                problem(document, f"'{path}': no such file or folder", line)
            return

    def check_options(self, document, script, options, line, code):
        path, text = self.script_text(script)
        if text is None:
            return
        for option in options:
            name = option.split("=")[0]
            if re.search(rf"(?<![\w-]){re.escape(name)}(?![\w-])", text):
                continue
            if name == "--help" and path.endswith(".py") and "argparse" in text:
                continue  # argparse's own
            problem(document, f"'{code}': {path} takes no option {name}", line)

    def check_command(self, document, item, code):
        built = set()
        cwd = None
        opened = re.match(r"\(cd ([\w./-]+) && (.*)\)$", code)
        if opened:
            cwd, code = os.path.normpath(opened.group(1)), opened.group(2)
        troubleshooting = "troubleshooting" in item.section.lower()
        for part in code.split("&&"):
            part = part.strip()
            try:
                words = shlex.split(part)
            except ValueError:
                continue
            while words and re.fullmatch(r"[A-Za-z_]\w*=.*", words[0]):
                words.pop(0)  # the environment: NAME=VALUE
            if words and words[0] == "sudo":
                words.pop(0)
            if not words:
                continue
            self.check_words(document, item, part, words)
            preset = None
            for i, word in enumerate(words[:-1]):
                if word == "--preset":
                    preset = words[i + 1]
            if words[0] == "cmake" and "--build" in words:
                folder = words[words.index("--build") + 1] if words.index("--build") + 1 < len(words) else ""
                if preset:
                    built.add(self.binary_dirs.get(self.presets["build"].get(preset, ""), None))
                elif folder and not folder.startswith("-"):
                    built.add(os.path.normpath(os.path.join(cwd or ".", folder)))
            elif words[0] == "cmake" and "--workflow" in words and preset:
                built.update(self.binary_dirs.get(step) for step in self.workflows.get(preset, []))
            elif words[0] == "ctest" and not troubleshooting:
                if preset:
                    folder = self.binary_dirs.get(self.presets["test"].get(preset, ""))
                elif "--test-dir" in words and words.index("--test-dir") + 1 < len(words):
                    folder = os.path.normpath(words[words.index("--test-dir") + 1])
                else:
                    folder = cwd or "."
                if folder not in built:
                    how = f"cmake --build --preset {preset}" if preset else f"cmake --build {folder}"
                    problem(document, f"'{item.code}': ctest runs the tests of {folder}/ as last built: build first, "
                            f"in the same && chain ({how} && ...)", item.line)

    def check_words(self, document, item, line, words):
        preset = None
        for i, word in enumerate(words[:-1]):
            if word == "--preset":
                preset = words[i + 1]
        if words[0] in ("cmake", "ctest", "cpack") and preset:
            kind = ("test" if words[0] == "ctest" else "package" if words[0] == "cpack" else
                    "workflow" if "--workflow" in words else "build" if "--build" in words else "configure")
            if preset not in self.presets[kind]:
                problem(document, f"'{line}': no {kind} preset '{preset}'", item.line)
        if words[0] == "ctest":
            build = self.build_of_preset(preset or "default")
            tests = self.tests[build]
            for i, word in enumerate(words[:-1]):
                if tests is None:
                    break
                pattern = words[i + 1]
                if re.fullmatch(r"[A-Z_]+", pattern):
                    continue  # a placeholder: -L LABEL
                if word in ("-L", "-LE", "-R", "-E"):
                    try:
                        re.compile(pattern)
                    except re.error as error:
                        problem(document, f"'{line}': '{pattern}' is no pattern ctest reads: {error}", item.line)
                        continue
                if word in ("-L", "-LE"):
                    labels = {label for labels in tests.values() for label in labels}
                    selected = [name for name, labels in tests.items()
                                if any(re.search(pattern, label) for label in labels)]
                    if not selected:
                        problem(document, f"'{line}': label '{pattern}' selects no test of the {build} build",
                                item.line)
                    for alternative in re.split(r"\|", pattern):
                        word_only = alternative.strip("^$")
                        if selected and re.fullmatch(r"\w+", word_only) and word_only not in labels:
                            problem(document, f"'{line}': '{word_only}' is no whole label of the {build} build "
                                    f"({', '.join(sorted(labels))}): -L selects by a part of a label", item.line)
                elif word in ("-R", "-E"):
                    selected = [name for name in tests if re.search(pattern, name)]
                    if not selected:
                        problem(document, f"'{line}': '{pattern}' selects no test of the {build} build", item.line)
                    named = pattern.strip("^$")
                    if re.fullmatch(r"\w+", named) and selected != [named]:
                        problem(document, f"'{line}': '{pattern}' selects {selected}, not '{named}' alone",
                                item.line)
        for i, word in enumerate(words[:-1]):
            if word == "--target":
                build = self.builds["windows" if "windows" in line else "linux"]
                if build and os.path.isdir(build) and not self.target_exists(build, words[i + 1]):
                    problem(document, f"'{line}': no target '{words[i + 1]}' in {build}", item.line)
        if words[0].removeprefix("./") == "setup.sh":
            mode = words[1] if len(words) > 1 else None
            if mode is None or (mode not in self.modes and not PLACEHOLDER.fullmatch(mode)):
                problem(document, f"'{line}': setup.sh takes the modes {', '.join(sorted(self.modes))}, "
                        f"not '{mode or ''}'", item.line)
        self.check_options(document, words[0], [word for word in words[1:] if word.startswith("--")], item.line,
                           line)
        for word in words:
            if re.match(r"(\./|tools/|tests/|bench/|res/|core/|qt/|win32/|cmake/|docs/|build[-/])", word):
                self.check_path(document, word.removeprefix("./"), item.line)

    def check_code(self, document, text):
        tests = self.all_tests()
        items = parse(text)
        scripts = {}  # a block -> the last script named in it
        for item in items:
            code = item.code.strip()
            command = re.sub(r"^(?:[A-Za-z_]\w*=\S*\s+)+", "", code)
            if re.match(r"(\./|cmake |ctest |cpack |tools/|tests/|bench/|sudo |\(cd |tolvik(?: |$))", command):
                self.check_command(document, item, code)
                try:
                    first = shlex.split(re.sub(r"^\(cd \S+ && ", "", command))[0]
                except (ValueError, IndexError):
                    first = ""
                if self.script_text(first)[1] is not None:
                    scripts[item.block] = first
            elif re.fullmatch(r"[\w.\-]+/[\w./\-*]*", code) and "*" not in code:
                self.check_path(document, code, item.line)
                if self.is_script(code.removeprefix("./")):
                    scripts[item.block] = code
            elif code.startswith("--") and not item.fenced:
                options = [word for word in code.split() if word.startswith("--")]
                if item.block in scripts:
                    self.check_options(document, scripts[item.block], options, item.line, code)
            names = re.findall(r"\b(?:tst_\w+|scenarios_\w+|tests_\w+)\b", code)
            for name in names:
                if "*" in code or any(re.fullmatch(pattern, name) for pattern in (r"tst_\w+\.(?:cpp|sh|py)",)):
                    continue
                if tests and name not in tests and not self.is_file_name(name, code):
                    problem(document, f"'{name}': no such test in the builds{self.missing()}", item.line)
            if tests and "*" in code and re.fullmatch(r"(?:tst|scenarios|tests)_[\w*]+", code):
                if not fnmatch.filter(tests, code):
                    problem(document, f"'{code}': matches no test of the builds{self.missing()}", item.line)
            if not item.fenced and IDENTIFIER.fullmatch(code) and not names:
                self.check_name(document, code, item.line)

    def check_name(self, document, name, line):
        """A test's, target's or CMake name alone in code: known to a build, or found in the repository."""
        if name in self.all_tests() or name in self.fixtures:
            return
        if any(build and os.path.isdir(build) and self.target_exists(build, name) for build in self.builds.values()):
            return
        if not self.in_repository(name):
            problem(document, f"'{name}': no test, fixture or target of the builds, and nowhere in the repository "
                    f"outside the documents{self.missing()}", line)

    def is_file_name(self, name, code):
        return re.search(rf"{re.escape(name)}\.(cpp|sh|py|txt)", code) is not None

    def check_commits(self, document, text):
        for match in HEX_WORD.finditer(text):
            word = match.group(0)
            named = re.search(r"\b(?:commit|at)\s+$", text[max(0, match.start() - 8):match.start()])
            if (named or (re.search(r"[a-f]", word) and re.search(r"\d", word))) and not self.commit_exists(word):
                problem(document, f"'{word}': no such commit", text.count("\n", 0, match.start()) + 1)

    def check_keys(self, text):
        """The README's key table against the forms' actions and the program's own keys."""
        actions = {}
        for form in sorted(os.listdir(os.path.join(self.root, "core", "forms"))):
            if not form.endswith(".ui"):
                continue
            root = ElementTree.parse(os.path.join(self.root, "core", "forms", form)).getroot()
            for action in root.iter("action"):
                shortcut = action.find("./property[@name='shortcut']/string")
                if shortcut is not None and shortcut.text:
                    actions[shortcut.text] = action.get("name")
        table = re.search(r"^\| key \| what it does \|\n\|[-|]+\|\n((?:\|.*\|\n?)+)", text, re.MULTILINE)
        if table is None:
            problem("README.md", "no key table ('| key | what it does |')")
            return
        first = text[:table.start(1)].count("\n") + 1
        seen = set()
        for offset, row in enumerate(table.group(1).splitlines()):
            cells = [cell.strip() for cell in row.strip().strip("|").split("|")]
            if len(cells) != 2:
                problem("README.md", f"a key table row of {len(cells)} cells: {row}", first + offset)
                continue
            keys, does = cells
            for key in (key.strip() for key in keys.split(",")):
                seen.add(key)
                if key in actions:
                    name = actions[key]
                    wanted = ACTION_ROWS.get(name)
                    if wanted is None:
                        problem("README.md", f"{key} is {name}'s, which this check knows no row text for",
                                first + offset)
                    elif does != wanted:
                        problem("README.md", f"{key} ({name}) is given as '{does}', not '{wanted}'", first + offset)
                elif key not in OWN_KEYS:
                    problem("README.md", f"'{key}': neither a shortcut of the forms ({', '.join(sorted(actions))}) "
                            f"nor a key the program handles itself ({', '.join(OWN_KEYS)})", first + offset)
        for key in sorted(set(actions) | set(OWN_KEYS)):
            if key not in seen:
                problem("README.md", f"the key table has no row for {key}", first)

    def check_labels(self, text):
        """docs/testing.md's label table against the labels of the builds' tests."""
        table = re.search(r"^\| label \| Linux build \| Windows build \|\n\|[-|]+\|\n((?:\|.*\|\n?)+)", text,
                          re.MULTILINE)
        document = os.path.join("docs", "testing.md")
        if table is None:
            problem(document, "no label table ('| label | Linux build | Windows build |')")
            return
        first = text[:table.start(1)].count("\n") + 1
        by_build = {kind: {label for labels in (tests or {}).values() for label in labels}
                    for kind, tests in self.tests.items()}
        listed = []
        for offset, row in enumerate(table.group(1).splitlines()):
            cells = [cell.strip() for cell in re.split(r"(?<!\\)\|", row.strip())[1:-1]]
            if len(cells) != 3:
                problem(document, f"a label table row of {len(cells)} cells: {row}", first + offset)
                continue
            labels = re.findall(r"`([^`]+)`", cells[0])
            if not labels:
                problem(document, f"a label table row without a label: {row}", first + offset)
            for label in labels:
                listed.append(label)
                for kind, cell in (("linux", cells[1]), ("windows", cells[2])):
                    if self.tests[kind] is None:
                        continue
                    has = label in by_build[kind]
                    if has and not cell:
                        problem(document, f"label '{label}': the {kind} build has tests of it, its cell is empty",
                                first + offset)
                    elif cell and not has:
                        problem(document, f"label '{label}': the {kind} build has no test of it, its cell is not "
                                f"empty", first + offset)
        for label in sorted(set(listed)):
            if listed.count(label) > 1:
                problem(document, f"label '{label}' in {listed.count(label)} rows of the label table", first)
        every = set().union(*by_build.values())
        for label in sorted(every - set(listed)):
            problem(document, f"label '{label}' of the builds' tests is not in the label table", first)
        for label in sorted(set(listed) - every):
            if all(tests is not None for tests in self.tests.values()):
                problem(document, f"label '{label}' is the label of no test of the builds", first)

    def interface_texts(self):
        """What the program shows: patterns for the texts a document may quote."""
        if "patterns" in self.named:
            return self.named
        exact = set()
        patterns = []
        announcement_labels = []
        forms = os.path.join(self.root, "core", "forms")
        for form in sorted(name for name in os.listdir(forms) if name.endswith(".ui")):
            root = ElementTree.parse(os.path.join(forms, form)).getroot()
            widgets = {widget.get("name"): widget for widget in root.iter("widget")}
            for element in root.iter("property"):
                string = element.find("string")
                if string is not None and string.text:
                    exact.add(string.text.strip())
                    exact.update(line.strip() for line in string.text.splitlines() if line.strip())
            for widget in widgets.values():
                buddy = widget.find("./property[@name='buddy']/cstring")
                text = widget.find("./property[@name='text']/string")
                if buddy is None or text is None or buddy.text not in widgets:
                    continue
                read_only = widgets[buddy.text].find("./property[@name='readOnly']/bool")
                if read_only is not None and read_only.text == "true":
                    announcement_labels.append(text.text)  # the result field's label, as announced
        with open(os.path.join(self.root, "res", "program.facts"), encoding="utf-8") as file:
            title = re.search(r"^TOLVIK_TITLE=(.*)$", file.read(), re.MULTILINE)
        if title:
            exact.add(title.group(1).strip("'"))
        listing = self.git("ls-files", "--cached", "--others", "--exclude-standard", "--", "core", "qt", "win32")
        for path in listing.stdout.splitlines():
            if path.endswith((".cpp", ".h", ".h.in")):
                with open(os.path.join(self.root, path), encoding="utf-8") as file:
                    literals = unquoted_literals(file.read())
                for literal in literals:
                    for line in literal.replace("\\n", "\n").splitlines():
                        patterns.append(text_pattern(line.strip()))
        installer = os.path.join(self.root, "cmake", "cpack", "NSIS.template.in")
        if os.path.isfile(installer):
            with open(installer, encoding="utf-8") as file:
                patterns += [text_pattern(text) for text in re.findall(r'"([^"\n]*)"', file.read())]
        with open(os.path.join(self.root, "res", "reference.txt"), encoding="utf-8") as file:
            notes = " ".join(file.read().split())
        cyrillic = re.compile(r"[\u0400-\u04ff]")
        self.named = {"exact": exact, "patterns": [pattern for pattern in patterns if cyrillic.search(pattern)],
                      "announcement": announcement_labels, "notes": notes}
        return self.named

    def check_quotes(self, document, text):
        known = self.interface_texts()
        for number, line in enumerate(text.splitlines(), 1):
            for quoted in CYRILLIC_QUOTE.findall(line):
                if quoted in known["exact"] or " ".join(quoted.split()) in known["notes"]:
                    continue
                if any(re.fullmatch(pattern, quoted, re.DOTALL) for pattern in known["patterns"]):
                    continue
                if any(re.fullmatch(re.escape(label) + r" (?:-|-?\d+(?:\.\d+)?)", quoted)
                       for label in known["announcement"]):
                    continue  # forms::announcement: the result field's label and the result
                problem(document, f"\"{quoted}\": no text of the forms, the title, the program's code, the "
                        f"installer or the reference notes", number)

    def check_figures(self, document, text):
        lines = text.splitlines()
        figure = re.compile(rf"(?<![\w.])\d[\d,]*(?:\.\d+)?\s?{FIGURE_UNITS}\b|\({FIGURE_UNITS}\)")
        if document != os.path.join("docs", "performance.md"):
            for number, line in enumerate(lines, 1):
                for found in re.findall(rf"(?<![\w.])\d[\d,]*(?:\.\d+)?\s?{MEASURE_UNITS}\b", line):
                    problem(document, f"'{found}': a measured figure outside docs/performance.md, where it is "
                            f"given with its commit", number)
            return
        sections = []  # (heading, first line, lines)
        fence = False
        for number, line in enumerate(lines, 1):
            fence ^= line.startswith("```")
            if (re.match(r"#+ ", line) and not fence) or not sections:
                sections.append((line, number, []))
            sections[-1][2].append(line)
        for heading, number, body in sections:
            body_text = "\n".join(body)
            found = figure.search(body_text)
            if not found:
                continue
            commits = re.findall(r"\b(?:commit|at)\s+([0-9a-f]{7,40})\b", body_text)
            if not any(self.commit_exists(commit) for commit in commits):
                problem(document, f"section '{heading.lstrip('# ')}' gives measured figures ('{found.group(0)}') "
                        f"without the commit they were measured at ('at commit 0123abc')", number)

    def facts(self):
        with open(os.path.join(self.root, "res", "program.facts"), encoding="utf-8") as file:
            return {name: value.strip("'") for name, value in re.findall(r"^(TOLVIK_\w+)=(.*)$", file.read(), re.M)}

    def check_facts(self, document, text):
        """The facts of res/program.facts where a document gives them: the
        charge-time rule (and the README gives it), the version in a
        package's name, the program's addresses."""
        facts = self.facts()
        rule = facts.get("TOLVIK_RULE", "")
        if ("0.06" in text or document == "README.md") and (not rule or rule not in " ".join(text.split())):
            problem(document, f"the charge-time rule not as res/program.facts writes it: '{rule}'")
        version = facts.get("TOLVIK_VERSION")
        host = re.sub(r"^\w+://([^/]+)/.*$", r"\1", facts.get("TOLVIK_HOMEPAGE", ""))
        addresses = {value for value in facts.values() if host and host in value}
        name = re.escape(facts.get("TOLVIK_NAME", "tolvik"))
        package_version = re.compile(rf"\b{name}[-_](\d+\.\d+\.\d+)(?![\d.]*\d)")
        for number, line in enumerate(text.splitlines(), 1):
            for found in package_version.findall(line):
                if found != version:
                    problem(document, f"version {found} in a file's name: the program's is {version}", number)
            for found in re.findall(r"[\w.+-]+@[\w-]+(?:\.[\w-]+)+", line):
                if found != facts.get("TOLVIK_CONTACT"):
                    problem(document, f"'{found}': not the contact of res/program.facts", number)
            for found in re.findall(rf"[\w.:/+-]*{re.escape(host)}[\w./-]*", line) if host else []:
                if found.rstrip(".,") not in addresses:
                    problem(document, f"'{found}': not an address of res/program.facts", number)

    def run(self):
        total = 0
        for document in documents(self.root):
            with open(os.path.join(self.root, document), encoding="utf-8") as file:
                text = file.read()
            total += len(text.encode("utf-8"))
            self.check_links(document, text)
            self.check_code(document, text)
            self.check_commits(document, text)
            self.check_quotes(document, text)
            self.check_figures(document, text)
            self.check_facts(document, text)
            if document == "README.md":
                self.check_keys(text)
            if document == os.path.join("docs", "testing.md"):
                self.check_labels(text)
        if total > BUDGET:
            problem("(all)", f"{total} bytes, over the budget of {BUDGET}")
        for line in problems:
            print(f"FAIL!  : {line}")
        print(f"{'no problem' if not problems else f'{len(problems)} problem(s)'} in "
              f"{len(documents(self.root))} documents, {total} bytes")
        return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("usage: ")[1])
    sys.exit(Checker(*sys.argv[1:4]).run())

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the documents (README.md, CONTRIBUTING.md, CHANGELOG.md, docs/)
match the repository, so that a claim that stops being true fails a test:

- every link to a file of the repository resolves, and every anchor to a
  heading (GitHub's form: lower case, punctuation dropped, blanks as "-");
- every command in code names what exists: a preset of CMakePresets.json of
  its kind, a script or file of the repository, a ctest label that selects
  tests of that preset's build, a ctest -R pattern that selects tests (and,
  where it is a test's name, alone or between ^ and $, that test alone), a
  build target;
- every path in code exists: in the repository, or under the build folder the
  path names (build/, build-windows/), where that folder is given;
- every name in code that is a test's (as ctest lists the builds' tests), or
  that looks like one (tst_..., scenarios_...), is a test of a build;
- every commit named ("at commit 0123abc") exists;
- the README's key table gives the forms' own keys (the actions of
  core/forms/*.ui) and no others, each for its own dialog;
- the documents take no more than 40 KB together.
Prints each problem; exits 1 where there is one.
usage: check_docs.py SOURCE_DIR LINUX_BUILD_DIR WINDOWS_BUILD_DIR
"""
import json
import os
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

BUDGET = 40 * 1024
problems = []


def problem(document, text):
    problems.append(f"{document}: {text}")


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
    """The names and labels of a build's tests, as ctest lists them."""
    if not build or not os.path.isfile(os.path.join(build, "CTestTestfile.cmake")):
        return None
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                             check=True).stdout
    tests = {}
    for test in json.loads(listing)["tests"]:
        labels = []
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels = prop["value"]
        tests[test["name"]] = labels
    return tests


def code_of(text):
    """The code of a document: its fenced blocks' lines and its inline spans."""
    fenced = re.findall(r"^```[a-z]*\n(.*?)^```", text, re.MULTILINE | re.DOTALL)
    without = re.sub(r"^```[a-z]*\n.*?^```", "", text, flags=re.MULTILINE | re.DOTALL)
    spans = re.findall(r"`([^`\n]+)`", without)
    lines = [re.sub(r"\s+#.*$", "", line) for block in fenced for line in block.splitlines()]
    return [line for line in lines if line.strip()] + spans


class Checker:
    def __init__(self, root, linux_build, windows_build):
        self.root = root
        self.builds = {"linux": linux_build, "windows": windows_build}
        self.tests = {"linux": tests_of(linux_build), "windows": tests_of(windows_build)}
        for kind, tests in self.tests.items():
            if tests is None:
                problem("(builds)", f"no {kind} build configured in {self.builds[kind]}: its tests cannot be checked")
        with open(os.path.join(root, "CMakePresets.json"), encoding="utf-8") as file:
            presets = json.load(file)
        self.presets = {kind: {preset["name"]: preset.get("configurePreset", preset["name"])
                               for preset in presets.get(f"{kind}Presets", [])}
                        for kind in ("configure", "build", "test", "package", "workflow")}

    def build_of_preset(self, preset):
        return "windows" if preset == "windows" else "linux"

    def all_tests(self):
        names = {}
        for tests in self.tests.values():
            names.update(tests or {})
        return names

    def check_links(self, document, text):
        folder = os.path.dirname(os.path.join(self.root, document))
        for target in re.findall(r"\]\(([^)\s]+)\)", text):
            if re.match(r"[a-z]+:", target):
                continue  # another site's: not checked without a network
            path, _, anchor = target.partition("#")
            file = os.path.normpath(os.path.join(folder, path)) if path else os.path.join(self.root, document)
            if not os.path.exists(file):
                problem(document, f"link to '{target}': no such file")
            elif anchor and file.endswith(".md") and anchor not in anchors(file):
                problem(document, f"link to '{target}': no such heading")

    def check_path(self, document, path):
        path = path.rstrip(",.:;")
        if re.search(r"\b[A-Z][A-Z_]+\b", path):
            return  # a placeholder: FOLDER/NAME.h
        for kind, folder in (("windows", "build-windows/"), ("linux", "build/")):
            if path.startswith(folder):
                build = self.builds[kind]
                if build and not os.path.exists(os.path.join(build, path[len(folder):])):
                    # A file the build makes when asked (a package): its folder must exist.
                    parent = os.path.dirname(os.path.join(build, path[len(folder):]))
                    if not os.path.isdir(parent):
                        problem(document, f"'{path}': no such file or folder in the build")
                return
        if re.match(r"(~|/|build-|[A-Z]:|%)", path):
            return  # outside the repository: a system's or a user's
        if not os.path.exists(os.path.join(self.root, path)):
            problem(document, f"'{path}': no such file or folder")

    def check_command(self, document, line):
        if "&&" in line:
            for part in line.split("&&"):
                self.check_command(document, part.strip())
            return
        try:
            words = shlex.split(line)
        except ValueError:
            return
        preset = None
        for i, word in enumerate(words[:-1]):
            if word == "--preset":
                preset = words[i + 1]
        if words and words[0] in ("cmake", "ctest", "cpack") and preset:
            kind = ("test" if words[0] == "ctest" else "package" if words[0] == "cpack" else
                    "workflow" if "--workflow" in words else "build" if "--build" in words else "configure")
            if preset not in self.presets[kind]:
                problem(document, f"'{line}': no {kind} preset '{preset}'")
        if words and words[0] == "ctest":
            build = self.build_of_preset(preset or "default")
            tests = self.tests[build]
            for i, word in enumerate(words[:-1]):
                if tests is None:
                    break
                pattern = words[i + 1]
                if re.fullmatch(r"[A-Z_]+", pattern):
                    continue  # a placeholder: -L LABEL
                if word in ("-L", "-LE"):
                    selected = [name for name, labels in tests.items()
                                if any(re.search(pattern, label) for label in labels)]
                    if not selected:
                        problem(document, f"'{line}': label '{pattern}' selects no test of the {build} build")
                elif word in ("-R", "-E"):
                    selected = [name for name in tests if re.search(pattern, name)]
                    if not selected:
                        problem(document, f"'{line}': '{pattern}' selects no test of the {build} build")
                    named = pattern.strip("^$")
                    if re.fullmatch(r"\w+", named) and selected != [named]:
                        problem(document, f"'{line}': '{pattern}' selects {selected}, not '{named}' alone")
        for i, word in enumerate(words[:-1]):
            if word == "--target":
                build = self.builds["windows" if "windows" in line else "linux"]
                if build and not self.target_exists(build, words[i + 1]):
                    problem(document, f"'{line}': no target '{words[i + 1]}'")
        for word in words:
            if re.match(r"(\./|tools/|tests/|bench/|res/|core/|qt/|win32/|cmake/|docs/|build[-/])", word):
                self.check_path(document, word.removeprefix("./"))

    @staticmethod
    def target_exists(build, target):
        listing = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True, text=True,
                                 check=False).stdout
        return re.search(rf"^{re.escape(target)}:", listing, re.MULTILINE) is not None

    def check_code(self, document, text):
        tests = self.all_tests()
        for code in code_of(text):
            if re.match(r"(\./|cmake |ctest |cpack |tools/|tests/|bench/|sudo |\(cd )", code):
                self.check_command(document, code.removeprefix("(cd build && ").rstrip(")"))
            elif re.fullmatch(r"[\w.\-]+/[\w./\-*]*", code) and "*" not in code:
                self.check_path(document, code)
            names = re.findall(r"\b(?:tst_\w+|scenarios_\w+|tests_\w+)\b", code)
            for name in names:
                if "*" in code or any(re.fullmatch(pattern, name) for pattern in (r"tst_\w+\.(?:cpp|sh|py)",)):
                    continue
                if tests and name not in tests and not self.is_file_name(name, code):
                    problem(document, f"'{name}': no such test in the builds")

    def is_file_name(self, name, code):
        return re.search(rf"{re.escape(name)}\.(cpp|sh|py|txt)", code) is not None

    def check_commits(self, document, text):
        for commit in re.findall(r"\bcommit ([0-9a-f]{7,40})\b", text):
            if subprocess.run(["git", "-C", self.root, "cat-file", "-e", f"{commit}^{{commit}}"],
                              capture_output=True, check=False).returncode != 0:
                problem(document, f"commit {commit}: no such commit")

    def check_keys(self, text):
        """The README's key table against the forms' actions: each action's
        key, and the dialog it opens (its name says which)."""
        actions = {}
        for form in ("main_window.ui", "about_dialog.ui", "reference_dialog.ui"):
            root = ElementTree.parse(os.path.join(self.root, "core", "forms", form)).getroot()
            for action in root.iter("action"):
                shortcut = action.find("./property[@name='shortcut']/string")
                if shortcut is not None:
                    actions[shortcut.text] = action.get("name")
        rows = dict(re.findall(r"^\| ((?:Shift\+|Ctrl\+|Alt\+)*F\d+) \| ([^|]*) \|$", text, re.MULTILINE))
        if set(rows) != set(actions):
            problem("README.md", f"the key table's function keys {sorted(rows)} are not the forms' {sorted(actions)}")
        for key, name in actions.items():
            dialog = {"aboutAction": "About", "referenceAction": "reference"}.get(name, name)
            if key in rows and dialog not in rows[key]:
                problem("README.md", f"the key table gives {key} as '{rows[key].strip()}', the forms as {name}")

    def run(self):
        total = 0
        for document in documents(self.root):
            with open(os.path.join(self.root, document), encoding="utf-8") as file:
                text = file.read()
            total += len(text.encode("utf-8"))
            self.check_links(document, text)
            self.check_code(document, text)
            self.check_commits(document, text)
            if document == "README.md":
                self.check_keys(text)
        if total > BUDGET:
            problem("(all)", f"{total} bytes, over the budget of {BUDGET}")
        for line in problems:
            print(f"FAIL!  : {line}")
        print(f"{'no problem' if not problems else f'{len(problems)} problem(s)'} in "
              f"{len(documents(self.root))} documents, {total} bytes")
        return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(Checker(*sys.argv[1:4]).run())

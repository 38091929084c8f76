#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that no quoted #include goes round the layers (cmake/Layers.cmake).

The build gives each library the headers of the layers it links alone, but a
quoted include is looked for beside the including file first: in
qt/behaviour, which does not link program, "../../core/program/command_line.h"
compiles where "core/program/command_line.h" does not, and "app/startup.h"
in qt/main.cpp finds qt/app/ without the layer's folder. In the C++ sources
of core/, qt/, win32/, tests/, bench/ and tools/, every quoted include must be:

- "FOLDER/NAME.h" (or "FOLDER/.../NAME.h"), FOLDER a layer folder the file's
  library sees: one under a layers/TARGET folder of its include path;
- or a path found under a source folder of its include path (tests/ for
  "support/...", res/), where that folder is not the source tree nor holds a
  layer folder;
- or a bare "NAME.h" beside the file, or found in its include path (the
  build's generated headers, once built), or what Qt's AUTOMOC and AUTOUIC
  make for it where its include path has their folder: "STEM.moc" of the
  file's own STEM.cpp, "ui_NAME.h" of a form NAME.ui;
- never with "..", never absolute.

A file's include path is its compile command's (compile_commands.json of each
build given: the presets export it); a header's, that of the files compiled
in its folder, each of them, or of its nearest folder above with such files.
A file no build given compiles (the fuzz targets, in build-fuzz) is read for
the form alone: a layer folder the CMakeLists declare (tolvik_layer), or a
bare name beside it or of AUTOMOC's or AUTOUIC's.
Prints each problem; exits 1 where there is one.
usage: check_layers.py SOURCE_DIR BUILD_DIR...
"""
import json
import os
import re
import shlex
import subprocess
import sys

FOLDERS = ("core", "qt", "win32", "tests", "bench", "tools")
SOURCES = (".cpp", ".cc", ".c", ".h", ".hpp", ".h.in")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
problems = []


def problem(text):
    problems.append(text)


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


class Build:
    """A build's compile commands: each source's include folders."""

    def __init__(self, root, folder):
        self.root = root
        self.folder = os.path.realpath(folder)
        self.paths = {}  # a source's path in the tree -> [its include folders]
        commands = os.path.join(self.folder, "compile_commands.json")
        if not os.path.isfile(commands):
            problem(f"(builds): no {commands}: configure {folder} with its preset (cmake --preset default, "
                    f"cmake --preset windows: both export the compile commands)")
            return
        with open(commands, encoding="utf-8") as file:
            entries = json.load(file)
        for entry in entries:
            source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            folders = []
            for i, argument in enumerate(arguments):
                for flag in ("-I", "-iquote", "-isystem"):
                    if argument == flag and i + 1 < len(arguments):
                        folders.append(arguments[i + 1])
                    elif argument.startswith(flag) and len(argument) > len(flag):
                        folders.append(argument[len(flag):])
            folders = [os.path.realpath(os.path.join(entry["directory"], folder)) for folder in folders]
            self.paths[os.path.relpath(source, root)] = folders

    def layer_folders(self, include_folder):
        """The layer folders under a layers/TARGET include folder (links to the sources)."""
        if not inside(include_folder, os.path.join(self.folder, "layers")):
            return []
        found = []
        for parent, folders, _ in os.walk(include_folder):
            for folder in folders:
                if os.path.islink(os.path.join(parent, folder)):
                    found.append(os.path.relpath(os.path.join(parent, folder), include_folder))
        return found


def sources(root):
    listing = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "--",
                              *FOLDERS], capture_output=True, text=True, check=True).stdout.splitlines()
    return sorted({path for path in listing if path.endswith(SOURCES) and os.path.isfile(os.path.join(root, path))})


def declared_layers(root):
    """The layer folders the CMakeLists declare: tolvik_layer(TARGET FOLDER)."""
    listing = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "--",
                              "*CMakeLists.txt", "*.cmake"], capture_output=True, text=True, check=True).stdout
    folders = set()
    for path in listing.splitlines():
        with open(os.path.join(root, path), encoding="utf-8") as file:
            text = re.sub(r"#.*", "", file.read())
        folders.update(re.findall(r"\btolvik_layer\(\s*[\w-]+\s+([\w/.-]+)\s*\)", text))
    return folders


def forms_of(root):
    """The Qt Designer forms' file names."""
    listing = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "--",
                              "*.ui"], capture_output=True, text=True, check=True).stdout
    return {os.path.basename(path) for path in listing.splitlines()}


def contexts(path, builds):
    """The (build, include path) pairs under which a file of the tree is compiled."""
    if not path.endswith((".h", ".hpp", ".h.in")):
        return [(build, build.paths[path]) for build in builds if path in build.paths]
    folder = os.path.dirname(path)
    while True:
        found = [(build, folders) for build in builds for source, folders in build.paths.items()
                 if os.path.dirname(source) == folder and not source.startswith(("build", "/", ".."))]
        if found or not folder:
            return found
        folder = os.path.dirname(folder)


def check_include(root, builds, build, path, include, folders, every_layer):
    """The problem with one quoted include, or None."""
    parts = include.split("/")
    if include.startswith("/") or ".." in parts:
        return "climbs out of the folders the build gives: a layer's header is included as \"FOLDER/NAME.h\""
    own = os.path.join(root, os.path.dirname(path))
    if len(parts) == 1:
        if os.path.isfile(os.path.join(own, include)):
            return None
        if any(os.path.isfile(os.path.join(folder, include)) for folder in folders or []):
            return None
        autogen = folders is None or any(folder.endswith("_autogen/include") for folder in folders)
        stem = os.path.basename(path).split(".")[0]
        form = re.fullmatch(r"ui_(\w+)\.h", include)
        if autogen and (include == f"{stem}.moc" or (form and forms_of(root) & {f"{form.group(1)}.ui"})):
            return None  # what AUTOMOC and AUTOUIC make of the file, or of a form, when it is built
        return "neither beside the file nor in its include path (a generated header: is the build built?)"
    directory = os.path.dirname(include)
    if folders is None:
        visible = every_layer
    else:
        visible = {layer for folder in folders for layer in build.layer_folders(folder)}
    if any(inside(directory, layer) for layer in visible):
        return None
    tree = os.path.realpath(root)
    for folder in folders or []:
        if not inside(folder, tree) or any(inside(folder, os.path.realpath(other.folder)) for other in builds):
            continue
        holds_layer = any(inside(os.path.join(tree, layer), folder) for layer in every_layer)
        if folder != tree and not holds_layer and os.path.isfile(os.path.join(folder, include)):
            return None
    return f"not a header of the layers the file's library sees ({', '.join(sorted(visible)) or 'none'})"


def main(root, build_folders):
    root = os.path.realpath(root)  # as the compile commands name the sources
    builds = [Build(root, folder) for folder in build_folders]
    every_layer = declared_layers(root)
    for build in builds:
        for folders in build.paths.values():
            for folder in folders:
                every_layer.update(build.layer_folders(folder))
    checked = 0
    form_only = []
    tree = os.path.realpath(root)
    for path in sources(root):
        with open(os.path.join(root, path), encoding="utf-8") as file:
            text = file.read()
        includes = [(text.count("\n", 0, match.start()) + 1, match.group(1)) for match in INCLUDE.finditer(text)]
        cases = contexts(path, builds)
        if not cases:
            form_only.append(path)
            cases = [(None, None)]
        checked += 1
        for line, include in includes:
            for build, folders in cases:
                fault = check_include(root, builds, build, path, include, folders, every_layer)
                if fault:
                    where = f" (as {os.path.relpath(build.folder, tree)} compiles it)" if build else ""
                    problem(f"{path}:{line}: #include \"{include}\": {fault}{where}")
                    break
    if not every_layer:
        problem("(builds): no layer folder found in the builds' include paths (cmake/Layers.cmake's layers/TARGET)")
    for text in problems:
        print(f"FAIL!  : {text}")
    if form_only:
        print(f"compiled by none of the builds given, read for the form alone: {', '.join(form_only)}")
    print(f"{'no problem' if not problems else f'{len(problems)} problem(s)'} in {checked} files, "
          f"layers {', '.join(sorted(every_layer))}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__.split("usage: ")[1])
    sys.exit(main(sys.argv[1], sys.argv[2:]))

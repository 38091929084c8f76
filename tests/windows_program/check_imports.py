#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether Windows programs run on the oldest Windows they are for: every
function of every import table (delay-loaded ones too), compiled as its
declaration in MinGW-w64's own headers at that Windows version (_WIN32_WINNT
and WINVER, 0x0601 for Windows 7), by the compiler of the file's architecture.
A function those headers declare only for a newer Windows, or not at all, a
DLL of no known headers, an import by ordinal: each is a failure, named with
its file and DLL. A folder is checked for its .exe and .dll files, and what
each installer and zip in it holds (7zz unpacks them: the program, the
uninstaller, the installer's plugins).
usage: check_imports.py [--windows 0x0601] PATH...
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import zipfile

import pefile

# The DLLs a program may import from and the headers that declare what they
# export, at the Windows version the check is for: Windows' own, and the C
# runtime's (msvcrt.dll, in every Windows since 2000), whose declarations
# MinGW-w64 gives for any Windows.
DLL_HEADERS = {
    "kernel32.dll": ["windows.h"],
    "user32.dll": ["windows.h"],
    "gdi32.dll": ["windows.h"],
    "advapi32.dll": ["windows.h", "wincrypt.h"],
    "comctl32.dll": ["commctrl.h"],
    "comdlg32.dll": ["commdlg.h"],
    "ole32.dll": ["objbase.h", "ole2.h"],
    "oleaut32.dll": ["oleauto.h"],
    "oleacc.dll": ["oleacc.h"],
    "shell32.dll": ["shellapi.h", "shlobj.h"],
    "shcore.dll": ["shellscalingapi.h"],
    "version.dll": ["winver.h"],
    "msvcrt.dll": ["excpt.h", "io.h", "locale.h", "math.h", "process.h", "setjmp.h", "signal.h", "stdio.h",
                   "stdlib.h", "string.h", "wchar.h"],
}
HEADERS = list(dict.fromkeys(header for headers in DLL_HEADERS.values() for header in headers))
# What the C runtime's start-up code imports and no public header declares,
# declared as MinGW-w64's start-up code declares them for itself: functions,
# and data by their import's symbol.
RUNTIME_START_UP = """
_CRTIMP void __cdecl _initterm(_PVFV *, _PVFV *);
_CRTIMP void __cdecl _amsg_exit(int);
_CRTIMP void __cdecl __set_app_type(int);
_CRTIMP int __cdecl __wgetmainargs(int *, wchar_t ***, wchar_t ***, int, int *);
_CRTIMP void __cdecl _lock(int);
_CRTIMP void __cdecl _unlock(int);
_CRTIMP int *__cdecl __p__commode(void);
extern wchar_t **__winitenv;
extern wchar_t **__MINGW_IMP_SYMBOL(_wcmdln);
extern int _commode;
extern int *__MINGW_IMP_SYMBOL(_fmode);
extern void (*__MINGW_IMP_SYMBOL(__setusermatherr))(int (__cdecl *)(struct _exception *));
"""
# Machine types: the compiler of each.
COMPILERS = {0x8664: "x86_64-w64-mingw32-gcc-posix", 0x14C: "i686-w64-mingw32-gcc-posix"}


def imports(pe):
    """(DLL in lower case, function name or None for an ordinal, ordinal) of
    the normal and the delay-load import tables."""
    for table in ("DIRECTORY_ENTRY_IMPORT", "DIRECTORY_ENTRY_DELAY_IMPORT"):
        for entry in getattr(pe, table, []):
            for function in entry.imports:
                yield entry.dll.decode().lower(), function.name.decode() if function.name else None, \
                    function.ordinal


def check_file(path, shown, windows):
    """The failures of one PE file, each a line."""
    try:
        pe = pefile.PE(path, fast_load=True)
    except pefile.PEFormatError as error:
        return [f"{shown}: not a Windows executable ({error})"]
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
                                           pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"]])
    compiler = COMPILERS.get(pe.FILE_HEADER.Machine)
    if compiler is None:
        return [f"{shown}: a machine type the check knows no compiler for: {pe.FILE_HEADER.Machine:#x}"]
    failures = []
    names = []
    for dll, name, ordinal in imports(pe):
        if dll not in DLL_HEADERS:
            failures.append(f"{shown}: {dll}: a DLL of no known headers ({name or ordinal})")
        elif name is None:
            failures.append(f"{shown}: {dll}: imported by ordinal {ordinal}, which no header declares")
        elif (dll, name) not in names:
            names.append((dll, name))
    # One statement for each function, on its own line, so that the
    # compiler's errors name the functions by line. A macro of a function's
    # name would hide the function, so it is refused, but where the C
    # runtime's data (__argc, __mb_cur_max) are macros over their import's
    # own symbol, which is then taken instead.
    lines = [f"#include <{header}>" for header in HEADERS] + RUNTIME_START_UP.strip().split("\n")
    lines.append("void taken(void) {")
    statement = {}
    for dll, name in names:
        if dll == "msvcrt.dll":
            lines += [f"#ifdef {name}", f"(void)&__MINGW_IMP_SYMBOL({name});", "#else"]
        else:
            lines += [f"#ifdef {name}", f"#error a macro, not a declaration: {name}", "#endif"]
        statement[len(lines) - 1] = (dll, name)
        lines.append(f"(void)&{name};")
        statement[len(lines)] = (dll, name)
        if dll == "msvcrt.dll":
            lines.append("#endif")
    lines.append("}")
    with tempfile.NamedTemporaryFile("w", suffix=".c", delete=False) as file:
        file.write("\n".join(lines) + "\n")
    try:
        result = subprocess.run([compiler, "-fsyntax-only", "-std=gnu11", f"-D_WIN32_WINNT={windows}",
                                 f"-DWINVER={windows}", "-DUNICODE", "-D_UNICODE", file.name],
                                capture_output=True, text=True, check=False)
    finally:
        os.unlink(file.name)
    failed = {}
    for match in re.finditer(rf"^{re.escape(file.name)}:(\d+):\d+: (?:fatal )?error: (.*)$", result.stderr, re.M):
        line = int(match.group(1))
        if line in statement:
            failed.setdefault(statement[line], match.group(2))
        else:
            failures.append(f"{shown}: the check's source does not compile: {match.group(2)}")
    failures += [f"{shown}: {dll}: {name}: not declared for Windows {windows} ({failed[(dll, name)]})"
                 for dll, name in names if (dll, name) in failed]
    if result.returncode != 0 and not failures:
        failures.append(f"{shown}: the check's source does not compile:\n{result.stderr}")
    return failures


def unpacked(path, folder):
    """The files an installer or a zip holds, unpacked into `folder`: their
    paths; none where it is neither."""
    if zipfile.is_zipfile(path):
        with zipfile.ZipFile(path) as archive:
            archive.extractall(folder)
    else:
        # An NSIS installer: 7-Zip's reader of them (a plain program is no archive of that kind).
        if subprocess.run(["7zz", "x", "-tNsis", "-y", f"-o{folder}", path], capture_output=True,
                          check=False).returncode != 0:
            return []
    return [os.path.join(top, name) for top, _, names in os.walk(folder) for name in names]


def executables(paths):
    """Each PE file to check: (path, shown name), what the installers and zips hold among them."""
    for path in paths:
        if os.path.isdir(path):
            yield from executables(sorted(os.path.join(path, name) for name in os.listdir(path)))
        elif path.lower().endswith((".exe", ".dll")):
            yield path, path
        if os.path.isfile(path) and path.lower().endswith((".exe", ".zip")):
            with tempfile.TemporaryDirectory() as folder:
                for held in unpacked(path, folder):
                    if held.lower().endswith((".exe", ".dll")):
                        yield held, f"{path}: {os.path.relpath(held, folder)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("--windows", default="0x0601", help="the oldest Windows, as _WIN32_WINNT")
    parser.add_argument("paths", nargs="+")
    options = parser.parse_args()
    failures = []
    checked = 0
    for path, shown in executables(options.paths):
        found = check_file(path, shown, options.windows)
        checked += 1
        failures += found
        print(f"{'FAIL!  ' if found else 'PASS   '}: {shown}", flush=True)
    for failure in failures:
        print(f"FAIL!  : {failure}")
    if checked == 0:
        print("FAIL!  : no Windows executable to check")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

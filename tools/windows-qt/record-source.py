#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes what Qt for Windows was built from, as JSON, for the bill of materials.

usage: record-source.py SOURCE BUILD PACKAGE VERSION PATCH... > qt-source.json

SOURCE is Debian's unpacked source (its patches applied), BUILD the Ninja build
folder, PACKAGE and VERSION the Debian source package and its version, PATCH the
project's own patches applied on top. The bundled libraries listed are those of
src/3rdparty whose files the build compiled or included (Ninja's dependency log),
each with the version, licence and homepage its qt_attribution.json states.
"""
import hashlib
import json
import os
import re
import subprocess
import sys


def attribution_entries(path):
    # Qt's attribution files keep line breaks inside strings: not strict JSON.
    with open(path, encoding='utf-8') as file:
        data = json.loads(file.read(), strict=False)
    return data if isinstance(data, list) else [data]


def used_third_party(source, build):
    deps = subprocess.run(['ninja', '-C', build, '-t', 'deps'], check=True, capture_output=True, text=True).stdout
    third_party = os.path.join(os.path.realpath(source), 'src', '3rdparty') + os.sep
    used = set()
    for line in deps.splitlines():
        if not line.startswith(' '):
            continue
        path = os.path.realpath(os.path.join(build, line.strip()))
        if path.startswith(third_party):
            used.add(path[len(third_party):].split(os.sep, 1)[0])
    return sorted(used)


def qt_version(source):
    with open(os.path.join(source, '.cmake.conf'), encoding='utf-8') as file:
        return re.search(r'QT_REPO_MODULE_VERSION "([^"]+)"', file.read()).group(1)


def main():
    source, build, package, version, *patches = sys.argv[1:]
    with open(os.path.join(source, 'debian', 'patches', 'series'), encoding='utf-8') as file:
        debian_patches = [line.strip() for line in file if line.strip() and not line.startswith('#')]
    own_patches = []
    for patch in patches:
        with open(patch, 'rb') as file:
            own_patches.append({'name': os.path.basename(patch), 'sha256': hashlib.sha256(file.read()).hexdigest()})
    third_party = []
    for folder in used_third_party(source, build):
        path = os.path.join(source, 'src', '3rdparty', folder, 'qt_attribution.json')
        if not os.path.exists(path):
            continue
        for entry in attribution_entries(path):
            third_party.append({
                'id': entry['Id'],
                'name': entry.get('Name', entry['Id']),
                'folder': 'src/3rdparty/' + folder,
                'version': entry.get('Version'),
                'licenseId': entry.get('LicenseId'),
                'homepage': entry.get('Homepage'),
                'copyright': re.sub(r'\s*\n\s*', '\n', entry.get('Copyright', '')).strip(),
            })
    json.dump({
        'package': package,
        'version': version,
        'upstreamVersion': qt_version(source),
        'debianPatches': debian_patches,
        'patches': own_patches,
        'thirdParty': third_party,
    }, sys.stdout, indent=2, ensure_ascii=False)
    sys.stdout.write('\n')


if __name__ == '__main__':
    main()
